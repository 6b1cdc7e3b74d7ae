#!/usr/bin/python3
"""The page stays within its budget of size: 75 KB gzipped and 120 KB on
disk, one file with nothing beside it but the licences; the site's files,
each served as it is or gzipped, within 170 KB together (its icons, fetched
only to install it, are a third of that)."""
import gzip
import os
import pathlib
import unittest

from game_page import PAGE

KB = 1000
SITE = pathlib.Path(os.environ.get("TESSIMO_SITE", PAGE.parent / "site"))


class Size(unittest.TestCase):
    def test_the_page_is_within_its_size_budget(self):
        raw = PAGE.read_bytes()
        self.assertLessEqual(len(raw), 120 * KB)
        self.assertLessEqual(len(gzip.compress(raw, 9)), 75 * KB)

    def test_the_site_is_within_its_size_budget(self):
        files = [f.read_bytes() for f in SITE.iterdir()]
        self.assertLessEqual(sum(min(len(f), len(gzip.compress(f, 9))) for f in files), 170 * KB)


if __name__ == "__main__":
    unittest.main()
