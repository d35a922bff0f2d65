#!/usr/bin/python3
"""Fills the unfinished entries of Kringlet's Qt Linguist files by their English source text.

A text that is translated anywhere in a file (in another context, or in an entry that lupdate marked
obsolete or vanished after the sources moved a text to another class) fills every unfinished entry with
the same source text; a dictionary file (JSON: {"<source>": "<translation>", ...}, or per language
{"de": {...}, ...}) can give further texts. Obsolete and vanished entries are dropped afterwards unless
--keep-obsolete is given. Reports what is still unfinished; exits 1 when anything is.

    cmake --build build --target kringlet_lupdate      # refresh the .ts files from the sources
    python3 scripts/fill-translations.py translations/kringlet_*.ts
"""
import argparse
import json
import re
import sys
import xml.etree.ElementTree as ET

GONE = {"obsolete", "vanished"}


def language_of(path, root):
    language = root.get("language") or re.sub(r".*_([a-z]{2})\.ts$", r"\1", path)
    return language.split("_")[0]


def known_texts(root):
    """source -> translation (a string, or a list of plural forms) of every finished or retired entry."""
    known = {}
    for message in root.iter("message"):
        translation = message.find("translation")
        if translation is None or translation.get("type") == "unfinished":
            continue
        source = message.findtext("source")
        forms = [form.text or "" for form in translation.findall("numerusform")]
        value = forms if message.get("numerus") == "yes" else (translation.text or "")
        if value and all(value):
            # A current entry wins over a retired one.
            if source not in known or translation.get("type") not in GONE:
                known[source] = value
    return known


def fill(path, dictionary, keep_obsolete):
    tree = ET.parse(path)
    root = tree.getroot()
    language = language_of(path, root)
    known = known_texts(root)
    if dictionary and all(isinstance(value, dict) for value in dictionary.values()):
        extra = dictionary.get(language, {})
    else:
        extra = dictionary
    filled, missing = 0, []
    for context in root.findall("context"):
        for message in list(context.findall("message")):
            translation = message.find("translation")
            state = translation.get("type") if translation is not None else "unfinished"
            if state in GONE:
                if not keep_obsolete:
                    context.remove(message)
                continue
            if state != "unfinished":
                continue
            source = message.findtext("source")
            value = extra.get(source, known.get(source))
            if value is None:
                missing.append(f"{context.findtext('name')}: {source!r}")
                continue
            if translation is None:
                translation = ET.SubElement(message, "translation")
            translation.attrib.pop("type", None)
            if message.get("numerus") == "yes":
                for form in list(translation):
                    translation.remove(form)
                translation.text = None
                for text in (value if isinstance(value, list) else [value]):
                    ET.SubElement(translation, "numerusform").text = text
            else:
                translation.text = value
            filled += 1
        if not context.findall("message"):
            root.remove(context)
    ET.indent(tree, space="    ")
    with open(path, "wb") as out:
        out.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(out, encoding="utf-8", xml_declaration=False)
        out.write(b"\n")
    return filled, missing


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("files", nargs="+", help="the .ts files to fill")
    parser.add_argument("--dict", help="a JSON dictionary of further translations by source text")
    parser.add_argument("--keep-obsolete", action="store_true", help="keep obsolete and vanished entries")
    arguments = parser.parse_args()
    dictionary = {}
    if arguments.dict:
        with open(arguments.dict, encoding="utf-8") as source:
            dictionary = json.load(source)
    unfinished = False
    for path in arguments.files:
        filled, missing = fill(path, dictionary, arguments.keep_obsolete)
        print(f"{path}: {filled} filled, {len(missing)} unfinished")
        for entry in missing:
            print(f"    {entry}")
        unfinished = unfinished or bool(missing)
    return 1 if unfinished else 0


if __name__ == "__main__":
    sys.exit(main())
