#!/usr/bin/env python3
"""Packs the game's Data/ folder for the browser build: one gzip-compressed
file holding every file's bytes one after another, and a JSON list of
[path, size] in the same order. The browser unpacks it while it arrives and
the game starts meanwhile, so the order is the one the game reads the files
in: everything but the pictures (the sounds load at start-up), then the
pictures in the order given in LOAD_ORDER (one path a line, relative to the
folder above Data/), then the rest.

usage: pack-web-data.py DATA_DIR OUT_DIR [LOAD_ORDER]
"""
import gzip
import json
import os
import sys


def main():
    data_dir, out_dir = sys.argv[1], sys.argv[2]
    base = os.path.dirname(os.path.abspath(data_dir))
    files = []
    for folder, dirs, names in os.walk(data_dir):
        dirs.sort()
        for name in sorted(names):
            # Build stamps and the desktop icon are not game data.
            if name.startswith('.') or name.endswith('.stamp') or name.endswith('.png'):
                continue
            files.append(os.path.join(folder, name))
    base_names = [os.path.relpath(path, base).replace(os.sep, '/') for path in files]
    order = {}
    if len(sys.argv) > 3:
        with open(sys.argv[3]) as f:
            for line in f:
                order.setdefault(line.strip(), len(order))
    rank = lambda i: (base_names[i].lower().endswith('.bmp'), order.get(base_names[i], len(order)), base_names[i])
    files = [files[i] for i in sorted(range(len(files)), key=rank)]
    listing = []
    blob_path = os.path.join(out_dir, 'zezad-data.bin.gz')
    with gzip.GzipFile(blob_path + '.part', 'wb', compresslevel=6, mtime=0) as blob:
        for path in files:
            with open(path, 'rb') as f:
                content = f.read()
            blob.write(content)
            listing.append([os.path.relpath(path, base).replace(os.sep, '/'), len(content)])
    os.replace(blob_path + '.part', blob_path)
    with open(os.path.join(out_dir, 'zezad-data.json'), 'w') as f:
        json.dump(listing, f, separators=(',', ':'))
    raw = sum(size for _, size in listing)
    print(f'{len(listing)} files, {raw} bytes, packed to {os.path.getsize(blob_path)} bytes')


if __name__ == '__main__':
    main()
