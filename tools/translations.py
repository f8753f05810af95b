#!/usr/bin/env python3
"""Keeps the translation tables (resources/translations/quarlo_<lang>.ts) in step with src/.

  translations.py update --lupdate PATH   refresh every table from all of src/
  translations.py check  --lupdate PATH   fail when a refresh would change a table, when a table
                                          leaves a text untranslated, or when a shown text in src/
                                          bypasses the tables

The tables carry the file of each text but no line numbers, so that editing a source file does not
touch twelve tables (and merges stay small). The English table is filled from the "//%" texts.
"""
import argparse
import difflib
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABLES = os.path.join(ROOT, "resources", "translations")
SOURCES = os.path.join(ROOT, "src")
KEPT = os.path.join(ROOT, "tests", "translations", "kept_literal.txt")
ENGLISH = "en"

MESSAGE = re.compile(r"(<message\b[^>]*>)(.*?)(</message>)", re.S)
SOURCE = re.compile(r"<source>(.*?)</source>", re.S)
TRANSLATION = re.compile(r"<translation(\s[^>]*)?>(.*?)</translation>|<translation(\s[^>]*)?/>", re.S)
ID = re.compile(r'\bid="([^"]*)"')
PLACEHOLDER = re.compile(r"%(\d+)")


def table_paths(folder=TABLES):
    return sorted(os.path.join(folder, name) for name in os.listdir(folder)
                  if name.startswith("quarlo_") and name.endswith(".ts"))


def language(path):
    return os.path.basename(path)[len("quarlo_"):-len(".ts")]


def normalise(text, lang):
    # Line numbers go; a file named twice in a row for one text is named once.
    text = re.sub(r'(<location filename="[^"]*") line="\d+"', r"\1", text)
    text = re.sub(r'(\n\s*<location filename="[^"]*"/>)(?:\1)+', r"\1", text)
    if lang == ENGLISH:
        def fill(match):
            body = match.group(2)
            source = SOURCE.search(body)
            if source:
                body = TRANSLATION.sub(lambda _: "<translation>%s</translation>" % source.group(1),
                                       body, count=1)
            return match.group(1) + body + match.group(3)
        text = MESSAGE.sub(fill, text)
    return text


def refresh(lupdate, paths):
    """Runs lupdate over src/ into `paths` and normalises them."""
    result = subprocess.run([lupdate, "-silent", "-locations", "absolute", "-no-obsolete",
                             "-extensions", "cpp,h", SOURCES, "-ts"] + paths,
                            cwd=ROOT, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit("lupdate failed:\n" + result.stdout + result.stderr)
    for path in paths:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        with open(path, "w", encoding="utf-8") as f:
            f.write(normalise(text, language(path)))
    return result.stdout + result.stderr


def messages(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    for match in MESSAGE.finditer(text):
        head, body = match.group(1), match.group(2)
        ident = ID.search(head)
        source = SOURCE.search(body)
        translation = TRANSLATION.search(body)
        yield (ident.group(1) if ident else None,
               source.group(1) if source else "",
               translation.group(2) or "" if translation else "",
               (translation.group(1) or translation.group(3) or "") if translation else "")


def kept_literal():
    """(file below src/, text) pairs that src/ may show as they stand."""
    kept = set()
    with open(KEPT, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if line:
                path, text = line.split(None, 1)
                kept.add((path, text))
    return kept


def sentence(text):
    # Three words or more: a translation that reads exactly as the English is a copy, not a
    # translation. Shorter labels are often the same word ("Layout", "Radius", "Version").
    return len(re.findall(r"[A-Za-z]{2,}", text)) >= 3


def completeness_faults(paths):
    faults = []
    for path in paths:
        lang = language(path)
        for ident, source, translation, attributes in messages(path):
            where = "%s: %r" % (os.path.basename(path), ident)
            if not ident:
                faults.append("%s: a text without id (use qtTrId, not tr)" % where)
                continue
            if not source:
                faults.append("%s has no English text: put a //%% comment before it" % where)
                continue
            if "type=" in attributes or not translation:
                faults.append("%s is not translated" % where)
                continue
            if lang != ENGLISH and translation == source and sentence(source):
                faults.append("%s reads as the English text" % where)
            if sorted(PLACEHOLDER.findall(translation)) != sorted(PLACEHOLDER.findall(source)):
                faults.append("%s: the placeholders differ from the English text" % where)
    return faults


# Calls that show their first argument, and calls that may show any of theirs; a string literal
# there bypasses the tables.
LITERAL = r"(?:(?:QStringLiteral|QLatin1String|QString::fromUtf8|QString::fromLatin1|tr)\s*\(\s*)?u?\""
TRANSLATED = re.compile(r"\b(?:qtTrId|QT_TRID_NOOP)\s*\(\s*\"(?:[^\"\\]|\\.)*\"")
SHOWN = re.compile(r"\b(?:setText|setToolTip|setWindowTitle|setAccessibleName|setPlaceholderText|"
                   r"setStatusTip|setWhatsThis|setTitle|setLabelText|addAction|addMenu|showToast|"
                   r"showInteractiveToast|QLabel|QPushButton|QCheckBox|QRadioButton|QGroupBox|"
                   r"QAction|QMenu|secondaryLabel)\s*\(\s*" + LITERAL
                   + r"|\b(?:drawText|showNotice|QFileDialog|QMessageBox\w*)\s*\([^;]*?" + LITERAL)
QUOTED = re.compile(r'"((?:[^"\\]|\\.)*)"')


def literal_faults():
    kept = kept_literal()
    faults = []
    for folder, _, files in os.walk(SOURCES):
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8") as f:
                lines = f.read().split("\n")
            relative = os.path.relpath(path, SOURCES)
            for number, line in enumerate(lines, 1):
                line = TRANSLATED.sub("qtTrId(ID", line)
                if not SHOWN.search(line):
                    continue
                # Texts without a letter ("%1 %", " — ") are punctuation and numbers, not words.
                if all((relative, text) in kept or not re.search(r"[^\W\d_]", text)
                       for text in QUOTED.findall(line)):
                    continue
                faults.append("src/%s:%d shows a text that is not in the tables (qtTrId, or list it "
                              "in %s): %s" % (relative, number, os.path.relpath(KEPT, ROOT),
                                              line.strip()))
    return faults


def check(lupdate):
    faults = []
    with tempfile.TemporaryDirectory() as temporary:
        # The copies sit at the same depth below the root, so that their file names read the same.
        copies_folder = os.path.join(temporary, "resources", "translations")
        os.makedirs(copies_folder)
        os.symlink(SOURCES, os.path.join(temporary, "src"))
        copies = []
        for path in table_paths():
            copy = os.path.join(copies_folder, os.path.basename(path))
            shutil.copyfile(path, copy)
            copies.append(copy)
        result = subprocess.run([lupdate, "-silent", "-locations", "absolute", "-no-obsolete",
                                 "-extensions", "cpp,h", os.path.join(temporary, "src"), "-ts"]
                                + copies, cwd=temporary, capture_output=True, text=True)
        if result.returncode != 0:
            sys.exit("lupdate failed:\n" + result.stdout + result.stderr)
        if result.stderr.strip():
            faults.append("lupdate warns:\n" + result.stderr.strip())
        for path, copy in zip(table_paths(), copies):
            with open(copy, encoding="utf-8") as f:
                fresh = normalise(f.read(), language(copy))
            with open(path, encoding="utf-8") as f:
                committed = f.read()
            if fresh != committed:
                diff = list(difflib.unified_diff(committed.split("\n"), fresh.split("\n"),
                                                 "committed", "refreshed", lineterm="", n=1))
                faults.append("%s is not what the sources give:\n%s"
                              % (os.path.relpath(path, ROOT), "\n".join(diff[:24])))
    faults += completeness_faults(table_paths())
    faults += literal_faults()
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("command", choices=["update", "check"])
    parser.add_argument("--lupdate", default=shutil.which("lupdate") or "/usr/lib/qt6/bin/lupdate")
    args = parser.parse_args()
    if args.command == "update":
        output = refresh(args.lupdate, table_paths())
        if output.strip():
            print(output.strip())
        faults = completeness_faults(table_paths())
        for fault in faults:
            print("to do: " + fault)
        return 0
    faults = check(args.lupdate)
    for fault in faults:
        print(fault)
    if faults:
        print("\n%d fault(s). Refresh the tables with: cmake --build build --target quarlo_lupdate"
              % len(faults))
        return 1
    print("translation tables: %d languages, complete" % len(table_paths()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
