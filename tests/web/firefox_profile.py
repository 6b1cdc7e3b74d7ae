"""The new, empty profile Firefox runs the page's tests in (firefox.py):
Firefox as a user has it, but silent, with no bar of its own.

    write(folder)    # user.js and chrome/userChrome.css in folder
"""
import json

# The profile's preferences: Firefox as a user has it, but silent. The remote
# agent's own "recommended" preferences are left out, as some of them change
# what a page may do (file:// origins).
PREFERENCES = {
    "remote.prefs.recommended": False,
    # No update of the browser, its add-ons or its search engines.
    "app.update.disabledForTesting": True,
    "app.update.auto": False,
    "extensions.update.enabled": False,
    "extensions.systemAddon.update.enabled": False,
    "extensions.getAddons.cache.enabled": False,
    "extensions.blocklist.enabled": False,
    "browser.search.update": False,
    "media.gmp-manager.url": "",
    "media.gmp-provider.enabled": False,
    # No telemetry, health report, studies or experiments (Normandy, Nimbus).
    "datareporting.policy.dataSubmissionEnabled": False,
    "datareporting.healthreport.uploadEnabled": False,
    "datareporting.usage.uploadEnabled": False,
    "toolkit.telemetry.enabled": False,
    "toolkit.telemetry.unified": False,
    "toolkit.telemetry.archive.enabled": False,
    "toolkit.telemetry.server": "data:,",
    "app.normandy.enabled": False,
    "app.normandy.api_url": "",
    "app.shield.optoutstudies.enabled": False,
    "messaging-system.rsexperimentloader.enabled": False,
    "browser.crashReports.unsubmittedCheck.enabled": False,
    "breakpad.reportURL": "",
    # No captive portal, connectivity or network-time check.
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "captivedetect.canonicalURL": "",
    # No safe browsing or tracking lists to fetch.
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "browser.safebrowsing.blockedURIs.enabled": False,
    "browser.safebrowsing.downloads.enabled": False,
    "browser.safebrowsing.downloads.remote.enabled": False,
    "browser.safebrowsing.provider.google4.updateURL": "",
    "browser.safebrowsing.provider.google4.gethashURL": "",
    "browser.safebrowsing.provider.mozilla.updateURL": "",
    "browser.safebrowsing.provider.mozilla.gethashURL": "",
    # No remote settings: the address at which it does nothing (taken, in a
    # release, only with MOZ_DISABLE_NONLOCAL_CONNECTIONS set, as below).
    "services.settings.server": "data:,#remote-settings-dummy/v1",
    "security.remote_settings.crlite_filters.enabled": False,
    "security.remote_settings.intermediates.enabled": False,
    # No first-run, welcome or what's-new pages, no default-browser question.
    "browser.startup.homepage_override.mstone": "ignore",
    "startup.homepage_welcome_url": "about:blank",
    "startup.homepage_welcome_url.additional": "",
    "browser.aboutwelcome.enabled": False,
    "browser.startup.page": 0,
    "browser.startup.homepage": "about:blank",
    "browser.newtabpage.enabled": False,
    "browser.newtab.preload": False,
    "browser.shell.checkDefaultBrowser": False,
    "datareporting.policy.dataSubmissionPolicyBypassNotification": True,
    "termsofuse.bypassNotification": True,
    # Nothing guessed ahead, and no other service of its own.
    "network.dns.disablePrefetch": True,
    "network.prefetch-next": False,
    "network.http.speculative-parallel-limit": 0,
    "browser.urlbar.speculativeConnect.enabled": False,
    "browser.urlbar.suggest.searches": False,
    "network.trr.mode": 5,
    "dom.push.connection.enabled": False,
    "geo.provider.network.url": "",
    "browser.region.network.url": "",
    "browser.region.update.enabled": False,
    "browser.topsites.contile.enabled": False,
    "browser.newtabpage.activity-stream.feeds.system.topstories": False,
    "browser.newtabpage.activity-stream.feeds.section.topstories": False,
    "browser.ping-centre.telemetry": False,
    "identity.fxaccounts.enabled": False,
    "extensions.pocket.enabled": False,
    "browser.translations.enable": False,
    "browser.ml.enable": False,
    "browser.discovery.enabled": False,
    # The profile's userChrome.css (below), read.
    "toolkit.legacyUserProfileCustomizations.stylesheets": True,
}

# The browser's own bars hidden, as headless Chromium has none: the focus then
# goes round within the page, and never to an address bar that the keys, which
# BiDi hands to the page, cannot reach.
USER_CHROME = "#navigator-toolbox { visibility: collapse !important; }\n"


def write(folder):
    """Puts the preferences and the browser's own style sheet into the profile folder."""
    lines = "".join(f"user_pref({json.dumps(k)}, {json.dumps(v)});\n" for k, v in PREFERENCES.items())
    (folder / "user.js").write_text(lines, encoding="utf-8")
    (folder / "chrome").mkdir()
    (folder / "chrome" / "userChrome.css").write_text(USER_CHROME, encoding="utf-8")
