#!/usr/bin/env python3
"""Fills a packaging template with the translation table's texts in every language.

    localise.py TABLE TEMPLATE OUTPUT [NAME=VALUE ...]

@NAME@ takes a VALUE given on the command line. @KEY:tag@ takes the row `tag` of the table
(tab-separated, a header row of language codes, English first), one entry per language: in an
XML template an element <KEY xml:lang="..">, in a desktop entry a line KEY[..]=, English first
and bare. Every placeholder must be filled: a missing row or value stops the build.
"""
import re
import sys
from xml.sax.saxutils import escape


def read_table(path):
    with open(path, encoding="utf-8") as f:
        header, *rows = [line.rstrip("\n").split("\t") for line in f if line.strip()]
    langs = header[1:]
    return langs, {row[0]: dict(zip(langs, row[1:])) for row in rows}


def main(argv):
    table, template, output, *pairs = argv[1:]
    langs, rows = read_table(table)
    values = dict(p.split("=", 1) for p in pairs)
    with open(template, encoding="utf-8") as f:
        text = f.read()
    xml = output.endswith(".xml")

    def translated(match):
        indent, key, tag = match.group(1), match.group(2), match.group(3)
        if tag not in rows:
            sys.exit(f"{template}: no row \"{tag}\" in {table}")
        entries = []
        for lang in langs:
            value = rows[tag].get(lang, "")
            if not value:
                sys.exit(f"{table}: \"{tag}\" has no text in {lang}")
            if xml:
                attr = "" if lang == langs[0] else f' xml:lang="{lang}"'
                entries.append(f"{indent}<{key}{attr}>{escape(value)}</{key}>")
            else:
                suffix = "" if lang == langs[0] else f"[{lang}]"
                entries.append(f"{indent}{key}{suffix}={value}")
        return "\n".join(entries)

    text = re.sub(r"^([ \t]*)@(\w+):(\w+)@", translated, text, flags=re.M)

    def plain(match):
        name = match.group(1)
        if name not in values:
            sys.exit(f"{template}: no value given for @{name}@")
        return escape(values[name]) if xml else values[name]

    text = re.sub(r"@(\w+)@", plain, text)
    with open(output, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main(sys.argv)
