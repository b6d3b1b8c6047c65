#!/usr/bin/env python3
"""Prints the `#level=` part of a link that carries a level source: the
source compressed with raw deflate (zlib level 9) in URL-safe base64 without
padding, as the browser build reads it (web/levels.js). Given several
sources, it prints each one's size as a source and as a link instead.

    scripts/level-link.py data/packs/lantern-walk/walk1.lvl
    scripts/level-link.py --sizes data/levels/lev*.lvl
"""
import base64
import sys
import zlib


def link(text):
    packer = zlib.compressobj(9, zlib.DEFLATED, -15)
    packed = packer.compress(text) + packer.flush()
    return '#level=' + base64.urlsafe_b64encode(packed).decode().rstrip('=')


def main(arguments):
    sizes = arguments[:1] == ['--sizes']
    files = arguments[1:] if sizes else arguments
    if not files:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    for name in files:
        with open(name, 'rb') as source:
            text = source.read()
        if sizes:
            print(f'{name}: {len(text)} bytes, a link part of {len(link(text)) - len("#level=")} characters')
        else:
            print(link(text))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
