#!/usr/bin/env python3
"""Packs the game's Data/ folder for the browser build, once per language the
game speaks: zezad-data-LANG.bin.gz holds, gzip-compressed, the bytes of
every file that language reads, one after another, and zezad-data-LANG.json
the list of [path, size] in the same order. A language takes its own copy of
a file (Data/uk/...), else the English copy, else the Russian file, and
nothing more: a Russian player gets no other language's file.

The browser unpacks a package while it arrives and the game starts
meanwhile, so the order is the one the game needs the files in: the pictures
the loading screen and the menus draw, as LOAD_ORDER lists them before its
empty line (one path a line, relative to the folder above Data/; the loading
picture first, so that the loading screen shows as soon as it is there),
then the small files the end of the loading reads (the font's metrics, the
levels), then the play's pictures in the order LOAD_ORDER lists them after
the empty line, which the browser loads while the menu is up, then the
sounds, which it decodes meanwhile.

The browser decodes pictures and sounds itself, so they travel in formats
it reads, and smaller: a picture as lossless WebP where that saves at least
WEBP_SAVING bytes a pixel over the compressed BMP (the page turns it back
into a BMP for the game, and decoding costs time by the pixel, so pictures
that gain little stay BMP; the listing marks the WebP ones), each WAV effect
as Ogg Vorbis under its own name, which the browser's audio decoder tells by
its content. The converted files are kept in CACHE_DIR and made
again only when their source is newer.

The packages are compressed by zopfli (one pass), which writes a gzip
stream any gzip reader undoes, 2 to 3 % smaller than gzip -9 makes: the
first visit's bytes are nearly all the package. It takes about a minute a
language, so the languages are packed side by side.

The tab's icon, favicon.ico, is the desktop's 64-pixel icon (BROWSER_DIR's
icons/64.png) as the one picture of an ICO file.

Files under BROWSER_DIR (a folder with a Data/ of its own) replace the files
of the same path: the pictures the browser shows differently.

usage: pack-web-data.py DATA_DIR OUT_DIR CACHE_DIR [LOAD_ORDER [BROWSER_DIR]]
"""
import concurrent.futures
import json
import os
import re
import struct
import subprocess
import sys
import zlib

WEBP_SAVING = 0.06
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def shipped_languages():
    """The codes of ZEZAD_SHIPPED_LANGUAGES in platform/language.h, Russian first."""
    with open(os.path.join(ROOT, 'platform', 'language.h'), encoding='utf-8') as f:
        return tuple(re.findall(r'^ *X\(\w+, "([a-z]+)", ', f.read(), re.M))


LANGUAGES = shipped_languages()
COPIES = tuple('Data/%s/' % code for code in LANGUAGES if code != 'ru')


def data_files(data_dir):
    """{path relative to the folder above Data/: file on disk}."""
    base = os.path.dirname(os.path.abspath(data_dir))
    files = {}
    for folder, dirs, names in os.walk(data_dir):
        dirs.sort()
        for name in sorted(names):
            # Build stamps and the desktop icon are not game data.
            if name.startswith('.') or name.endswith('.stamp') or name.endswith('.png'):
                continue
            path = os.path.join(folder, name)
            files[os.path.relpath(path, base).replace(os.sep, '/')] = path
    return files


def language_files(files, language):
    """The paths a player of the language reads: for each file, the
    language's own copy, else the English copy, else the file itself."""
    chosen = {}
    order = ([] if language == 'ru' else ['Data/%s/' % language, 'Data/en/']) + ['Data/']
    for path in files:
        base = base_path(path)
        copy = copy_folder(path)
        if copy not in order:
            continue
        rank = order.index(copy)
        if base not in chosen or rank < chosen[base][0]:
            chosen[base] = (rank, path)
    return [path for rank, path in chosen.values()]


def copy_folder(path):
    """The language folder a path lies in ("Data/uk/"), or "Data/"."""
    for folder in COPIES:
        if path.startswith(folder):
            return folder
    return 'Data/'


def base_path(path):
    """The file a language's copy copies, or the path itself."""
    folder = copy_folder(path)
    return 'Data/' + path[len(folder):] if folder != 'Data/' else path


def rank(menus, play):
    """Sort key: the menus' pictures in load order, the other files that are
    neither pictures nor sounds, the play's pictures in load order, the
    sounds. An English copy goes where the file it copies goes."""
    def key(path):
        base = base_path(path)
        if base in menus:
            return (0, menus[base], base)
        if base.lower().endswith(('.wav', '.ogg')):
            return (3, 0, base)
        if base.lower().endswith('.bmp'):
            return (2, play.get(base, len(play)), base)
        return (1, 0, base)
    return key


def conversion(path):
    """The format a file travels in and the command that makes it from the
    source, or (None, None) for a file sent as it is."""
    lower = path.lower()
    if lower.endswith('.bmp'):
        return 'webp', ['/usr/bin/convert', '{src}', '-define', 'webp:lossless=true',
                        '-define', 'webp:exact=true', 'webp:{out}']
    if lower.endswith('.wav'):
        # A fixed stream serial, so that the same sound gives the same file.
        return 'ogg', ['oggenc', '-Q', '-q', '2', '-s', '1', '-o', '{out}', '{src}']
    return None, None


def convert_all(files, cache_dir, menus=()):
    """{path: (file to send, format or None)}, converting what is missing or
    older than its source, several at a time. The pictures of the loading
    screen and the menus stay BMP: the menu then waits for no decoder."""
    sent, jobs = {}, []
    for path, source in files.items():
        kind, command = conversion(path)
        if kind is None:
            sent[path] = (source, None)
            continue
        # Named after the source, which may be the browser's own copy.
        target = os.path.join(cache_dir, os.path.abspath(source).lstrip(os.sep) + '.' + kind)
        sent[path] = (target, kind)
        if not os.path.exists(target) or os.path.getmtime(target) < os.path.getmtime(source):
            jobs.append((source, target, command))

    def run(job):
        source, target, command = job
        os.makedirs(os.path.dirname(target), exist_ok=True)
        part = target + '.part'
        subprocess.run([a.format(src=source, out=part) for a in command], check=True)
        os.replace(part, target)
    def worth_it(path):
        source, kind = sent[path]
        if kind != 'webp':
            return True
        with open(files[path], 'rb') as f:
            bmp = f.read()
        width, height = struct.unpack('<ii', bmp[18:26])
        pixels = abs(width * height)
        saved = len(zlib.compress(bmp, 6)) - os.path.getsize(source)
        return base_path(path) not in menus and saved >= WEBP_SAVING * max(pixels, 1)
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pool:
        list(pool.map(run, jobs))
        kept = dict(zip(sent, pool.map(worth_it, list(sent))))
    return {path: value if kept[path] else (files[path], None) for path, value in sent.items()}


def write_package(files, listing_paths, out_dir, language):
    blob_path = os.path.join(out_dir, f'zezad-data-{language}.bin.gz')
    raw_path = blob_path + '.raw'
    listing = []
    with open(raw_path, 'wb') as blob:
        for path in listing_paths:
            source, kind = files[path]
            with open(source, 'rb') as f:
                content = f.read()
            blob.write(content)
            listing.append([path, len(content), 'webp'] if kind == 'webp' else [path, len(content)])
    with open(blob_path + '.part', 'wb') as packed:
        subprocess.run(['zopfli', '--i1', '-c', raw_path], stdout=packed, check=True)
    os.remove(raw_path)
    os.replace(blob_path + '.part', blob_path)
    with open(os.path.join(out_dir, f'zezad-data-{language}.json'), 'w') as f:
        json.dump(listing, f, separators=(',', ':'))
    raw = sum(entry[1] for entry in listing)
    print(f'{language}: {len(listing)} files, {raw} bytes, packed to {os.path.getsize(blob_path)} bytes')


def write_favicon(png_path, out_dir):
    with open(png_path, 'rb') as f:
        png = f.read()
    width, height = struct.unpack('>II', png[16:24])
    with open(os.path.join(out_dir, 'favicon.ico'), 'wb') as ico:
        ico.write(struct.pack('<HHH', 0, 1, 1))
        ico.write(struct.pack('<BBBBHHII', width % 256, height % 256, 0, 0, 1, 32, len(png), 22))
        ico.write(png)


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    data_dir, out_dir, cache_dir = sys.argv[1], sys.argv[2], sys.argv[3]
    files = data_files(data_dir)
    if len(sys.argv) > 5:
        files.update(data_files(os.path.join(sys.argv[5], 'Data')))
    menus, play = {}, {}
    if len(sys.argv) > 4:
        with open(sys.argv[4]) as f:
            part = menus
            for line in f:
                if not line.strip():
                    part = play
                elif line.strip() not in menus:
                    part.setdefault(line.strip(), len(part))
    sent = convert_all(files, cache_dir, menus)
    with concurrent.futures.ThreadPoolExecutor(len(LANGUAGES)) as pool:
        list(pool.map(lambda language: write_package(
            sent, sorted(language_files(files, language), key=rank(menus, play)), out_dir, language), LANGUAGES))
    if len(sys.argv) > 5:
        write_favicon(os.path.join(sys.argv[5], 'icons', '64.png'), out_dir)
    for old in ('zezad-data.bin.gz', 'zezad-data.json'):
        if os.path.exists(os.path.join(out_dir, old)):
            os.remove(os.path.join(out_dir, old))


if __name__ == '__main__':
    main()
