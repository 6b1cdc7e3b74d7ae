#!/usr/bin/python3
"""The page stays within its budget of size: 400 KB on disk and 160 KB
gzipped, one file with nothing beside it but the font's licence."""
import gzip
import unittest

from game_page import PAGE

KB = 1000


class Size(unittest.TestCase):
    def test_the_page_is_within_its_size_budget(self):
        raw = PAGE.read_bytes()
        self.assertLessEqual(len(raw), 400 * KB)
        self.assertLessEqual(len(gzip.compress(raw, 9)), 160 * KB)


if __name__ == "__main__":
    unittest.main()
