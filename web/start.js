// Starts the game as early as the page can: the window in the page's markup
// shows from the first frame on, and the game comes in right after that frame,
// with the clicks and keys that came before it; "Spiel" opens without the game
// (the browser's own disclosure). The page shows the sentence that the game
// needs JavaScript and WebAssembly, and not the window, until this script has
// found WebAssembly it may use (the mark "runs" on the document, before the
// first paint), and again where the game then cannot run. The page assembler
// (tools/make_page.py) fills in Emscripten's runtime and where the WebAssembly
// comes from: a data block of the page, or a file of the site.
(function () {
  function parsed(then) {
    if (document.readyState == "loading") {
      addEventListener("DOMContentLoaded", then);
    } else {
      then();
    }
  }
  function without() {
    document.documentElement.classList.remove("runs");
  }
  // An empty module: a policy that forbids WebAssembly refuses even that.
  try {
    new WebAssembly.Module(new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0]));
  } catch (error) {
    return;
  }
  document.documentElement.classList.add("runs");
  // Clicks and keys that come before the game is in, kept for it; a click on
  // "Spiel" stays the browser's, which has opened its menu already. Once the
  // game is in (its window no longer busy) it has its input itself.
  var early = [];
  function keep(event) {
    var form = document.getElementById("Form1");
    if (form && !form.hasAttribute("aria-busy")) {
      return;
    }
    if (!(event.type == "click" && event.target.closest && event.target.closest("summary"))) {
      early.push(event);
    }
  }
  addEventListener("click", keep, true);
  addEventListener("keydown", keep, true);
  function replay() {
    removeEventListener("click", keep, true);
    removeEventListener("keydown", keep, true);
    early.splice(0).forEach(function (e) {
      if (e.type == "click") {
        if (e.target.click) e.target.click();
      } else {
        e.target.dispatchEvent(new KeyboardEvent("keydown", {
          key: e.key, code: e.code, altKey: e.altKey, ctrlKey: e.ctrlKey, metaKey: e.metaKey,
          shiftKey: e.shiftKey, bubbles: true, cancelable: true}));
      }
    });
  }
  // The document read and its first frame drawn, as a promise (a hidden page
  // draws no frames: then a moment later).
  var shown = new Promise(function (resolve) {
    parsed(function () {
      requestAnimationFrame(function () { setTimeout(resolve); });
      setTimeout(resolve, 100);
    });
  });
  // Once the game is in: the style rules for later (the pictures the splash
  // view does not show), where the page carries them, then the input that
  // came before it.
  function afterwards() {
    var later = document.getElementById("TessimoLater");
    if (later) {
      var sheet = document.querySelector("style").sheet;
      JSON.parse(later.textContent).forEach(function (rule) {
        sheet.insertRule(rule, sheet.cssRules.length);
      });
    }
    replay();
  }
  // The game's instance, once the window is shown and the WebAssembly
  // (`bytes`, a promise) is at hand: compiled there and then, so that the game
  // takes the window over in the same task, not in one that waits behind others.
  function instantiate(bytes, imports) {
    return Promise.all([bytes, shown]).then(function (both) {
      var module = new WebAssembly.Module(both[0]);
      var instance = new WebAssembly.Instance(module, imports);
      setTimeout(afterwards);
      return {module: module, instance: instance};
    }).catch(function (error) {
      if (error instanceof WebAssembly.CompileError || error instanceof WebAssembly.LinkError) {
        without();
      }
      throw error;
    });
  }
  function run(bytes) {
    var Module = {};
    // The runtime's one use of WebAssembly, instantiate(Module.wasm, imports), made this.
    var WebAssembly = {
      instantiate: function (wasm, imports) { return instantiate(bytes, imports); }
    };
    /*@RUNTIME@*/
  }
  /*@WASM@*/
})();
