#!/usr/bin/env python3
"""What a script user writes today instead of `smsdock-cli numbers --page N --json`: requests
and BeautifulSoup over the same listing page, printing the same JSON object. The baseline of
the command-line benchmark in bench/run.sh.

Usage: python_scraper.py ORIGIN PAGE
"""
import json
import sys

import requests
from bs4 import BeautifulSoup


def main(origin, page):
    html = requests.get(f"{origin}/dl/{page}.html", timeout=60).text
    soup = BeautifulSoup(html, "html.parser")
    numbers = [
        {"index": i, "number": card.get("id", ""), "display": card.get("id", "")}
        for i, card in enumerate(soup.select("p.layuiadmin-big-font.card-phone"), start=1)
    ]
    links = [a.get_text() for a in soup.select("li > a") if a.get_text().isdigit()]
    print(json.dumps({"platform": "domestic", "page": int(page),
                      "pages": min(int(links[-1]), 9999) if links else 0, "numbers": numbers},
                     ensure_ascii=False))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
