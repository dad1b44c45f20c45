#!/usr/bin/env python3
"""Builds a language's text file from section files written by hand.

A section file holds lines of the form
    ## sectionKey
    key="JSON text"            a text (JSON string syntax, so \\n and \\" work)
    Sub.key="JSON text"        a text of a sub-section (Multiplayer.Chat.Send)
    tips=["...", "..."]        a list of texts
    key==                      the English text as it stands (proper names)
Blank lines and lines starting with # (one #) are skipped. Files are read in
the order given; a later line wins. The output follows the key order of
assets/Texts/us-en.json, two-space indented, and the script lists every
English key the sections lack or any key English does not have.

    tools/texts/merge_texts.py ko-kr build/texts/ko-kr/*.txt

With --onto the language's current file is the starting point and the section
files only add or replace texts (keys added to English later):

    tools/texts/merge_texts.py --onto ko-kr tools/texts/pending/ko-kr.txt
"""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def read_sections(paths, english):
    out = {}
    problems = []
    for path in paths:
        section = None
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                line = line.rstrip("\n")
                where = f"{os.path.basename(path)}:{number}"
                if not line.strip() or (line.startswith("#") and not line.startswith("##")):
                    continue
                if line.startswith("## "):
                    section = line[3:].strip()
                    if section not in english:
                        problems.append(f"{where}: no English section {section}")
                    continue
                if section is None or "=" not in line:
                    problems.append(f"{where}: not a text line")
                    continue
                key, value = line.split("=", 1)
                path_keys = key.strip().split(".")
                try:
                    if value == "=":
                        source = english.get(section, {})
                        for k in path_keys:
                            source = source[k]
                        text = source
                    else:
                        text = json.loads(value)
                except (KeyError, TypeError):
                    problems.append(f"{where}: no English text {section}.{key}")
                    continue
                except json.JSONDecodeError as e:
                    problems.append(f"{where}: bad JSON text ({e})")
                    continue
                target = out.setdefault(section, {})
                for k in path_keys[:-1]:
                    target = target.setdefault(k, {})
                target[path_keys[-1]] = text
    return out, problems


def deep_merge(base, extra):
    result = dict(base)
    for key, value in extra.items():
        if isinstance(value, dict) and isinstance(result.get(key), dict):
            result[key] = deep_merge(result[key], value)
        else:
            result[key] = value
    return result


def ordered(english, texts, prefix, problems):
    result = {}
    for key, value in english.items():
        name = prefix + key
        if key not in texts:
            problems.append(f"missing {name}")
            continue
        if isinstance(value, dict):
            result[key] = ordered(value, texts[key] if isinstance(texts[key], dict) else {}, name + ".", problems)
        else:
            result[key] = texts[key]
    for key in texts:
        if key not in english:
            problems.append(f"not an English key: {prefix}{key}")
    return result


def main():
    args = sys.argv[1:]
    onto = bool(args) and args[0] == "--onto"
    if onto:
        args = args[1:]
    if len(args) < 2:
        print(__doc__)
        return 2
    code, paths = args[0], args[1:]
    with open(os.path.join(ROOT, "assets", "Texts", "us-en.json"), encoding="utf-8") as f:
        english = json.load(f)
    texts, problems = read_sections(paths, english)
    if onto:
        with open(os.path.join(ROOT, "assets", "Texts", f"{code}.json"), encoding="utf-8") as f:
            base = json.load(f)
        texts = deep_merge(base, texts)
    merged = ordered(english, texts, "", problems)
    target = os.path.join(ROOT, "assets", "Texts", f"{code}.json")
    temporary = target + ".tmp"
    with open(temporary, "w", encoding="utf-8") as f:
        json.dump(merged, f, ensure_ascii=False, indent=2)
        f.write("\n")
    os.replace(temporary, target)
    for problem in problems:
        print(problem)
    missing = sum(1 for p in problems if p.startswith("missing "))
    print(f"{target}: written; {missing} keys missing, {len(problems) - missing} other problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
