#!/usr/bin/env python3
"""Serves the browser build on 127.0.0.1 only, at the port given or, when
that one is taken, the next free one; prints the address it serves at.
A file with a precompressed copy beside it (zezad.wasm.gz) is sent as that
copy with Content-Encoding: gzip to a browser that accepts it. The page,
its worker and the data's listings are asked for again at every visit (the
server answers "not modified" when they are); the program, the data and the
icons may be kept a day, as the worker's update asks past the browser's cache.

usage: serve-web.py FOLDER [PORT]
"""
import email.utils
import errno
import functools
import http.server
import os
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                          **{'.wasm': 'application/wasm', '.js': 'text/javascript',
                             '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml'})

    FRESH = ('.html', '.js', '.json', '.webmanifest')

    def end_headers(self):
        name = self.path.split('?', 1)[0]
        fresh = name.endswith('/') or name.endswith(self.FRESH) and name != '/zezad.js'
        self.send_header('Cache-Control', 'no-cache' if fresh else 'max-age=86400')
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, 'index.html')
        packed = path + '.gz'
        accepts = 'gzip' in self.headers.get('Accept-Encoding', '')
        if not accepts or not os.path.isfile(path) or not os.path.isfile(packed):
            return super().send_head()
        modified = int(os.path.getmtime(packed))
        since = self.headers.get('If-Modified-Since')
        try:
            unchanged = since is not None and email.utils.parsedate_to_datetime(since).timestamp() >= modified
        except (TypeError, ValueError):
            unchanged = False
        self.send_response(304 if unchanged else 200)
        self.send_header('Content-Type', self.guess_type(path))
        self.send_header('Content-Encoding', 'gzip')
        self.send_header('Last-Modified', self.date_time_string(modified))
        self.send_header('Vary', 'Accept-Encoding')
        if unchanged:
            self.end_headers()
            return None
        f = open(packed, 'rb')
        self.send_header('Content-Length', str(os.fstat(f.fileno()).st_size))
        self.end_headers()
        return f


def serve(folder, port, tries=100, announce=True, quiet=False):
    """Binds the first free port from port on and returns the server."""
    handler_class = Handler
    if quiet:
        handler_class = type('QuietHandler', (Handler,), {'log_message': lambda self, *args: None})
    handler = functools.partial(handler_class, directory=folder)
    for candidate in range(port, port + tries):
        try:
            httpd = http.server.ThreadingHTTPServer(('127.0.0.1', candidate), handler)
        except OSError as e:
            if e.errno != errno.EADDRINUSE or port == 0:
                raise
            continue
        if announce:
            print(f'The game is at http://127.0.0.1:{httpd.server_address[1]}/ (Ctrl+C ends the server)', flush=True)
        return httpd
    sys.exit(f'serve-web.py: no free port from {port} to {port + tries - 1}')


def main():
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8000
    with serve(folder, port) as httpd:
        try:
            httpd.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == '__main__':
    main()
