#!/usr/bin/env python3
"""Packs a corpus folder into a seed archive (<target>_seed_corpus.zip, the inputs at its top
level), the same bytes for the same inputs: names sorted, one fixed date, no extra fields.
  fuzz/pack_corpus.py FOLDER ARCHIVE
"""
import os
import sys
import zipfile

folder, archive = sys.argv[1], sys.argv[2]
names = sorted(n for n in os.listdir(folder) if os.path.isfile(os.path.join(folder, n)))
if not names:
    sys.exit(f"pack_corpus: {folder} holds no inputs")
partial = archive + ".partial"
with zipfile.ZipFile(partial, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
    for name in names:
        info = zipfile.ZipInfo(name, date_time=(1980, 1, 1, 0, 0, 0))
        info.external_attr = 0o644 << 16
        info.compress_type = zipfile.ZIP_DEFLATED
        with open(os.path.join(folder, name), "rb") as f:
            z.writestr(info, f.read())
os.replace(partial, archive)
print(f"{archive}: {len(names)} inputs")
