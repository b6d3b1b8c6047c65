"""Serving build-web/ on 127.0.0.1 and driving Debian's Chromium headless
through chromedriver, for the browser build's tests."""
import functools
import http.server
import importlib.util
import os
import shutil
import tempfile
import threading
import time
import zlib

from selenium import webdriver
from selenium.webdriver.chrome.service import Service


def _serve_web():
    """The game's own server (scripts/serve-web.py), whose handler sends the
    precompressed files as a web server would."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'scripts', 'serve-web.py')
    spec = importlib.util.spec_from_file_location('serve_web', path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


serve_web = _serve_web()


class QuietHandler(serve_web.Handler):
    extra = {}

    def translate_path(self, path):
        name = path.split('?', 1)[0].lstrip('/')
        return self.extra.get(name) or super().translate_path(path)

    def log_message(self, *args):
        pass


class Server:
    """build-web/ on 127.0.0.1 at a free port, in a thread of this process;
    extra maps further names at the top to files elsewhere. Every request's
    path is kept in requests, the bytes of every answer's body in sent. stop() ends the serving and start() serves
    again at the same port, serve() another folder there."""

    def __init__(self, folder, extra=None):
        self.folder = folder
        self.requests = []
        self.sent = []
        self.port = 0
        self.handler_class = type('Handler', (QuietHandler,), {'extra': dict(extra or {})})
        self.start()

    def start(self):
        server = self

        class Logged(self.handler_class):
            def send_head(self):
                server.requests.append(self.path)
                body = super().send_head()
                try:
                    server.sent.append(os.fstat(body.fileno()).st_size)
                except (AttributeError, OSError):  # no body (304), or one held in memory
                    server.sent.append(0)
                return body
        handler = functools.partial(Logged, directory=self.folder)
        self.httpd = http.server.ThreadingHTTPServer(('127.0.0.1', self.port), handler)
        self.port = self.httpd.server_address[1]
        self.url = f'http://127.0.0.1:{self.port}/'
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()

    def serve(self, folder):
        """Serves another folder at the same address: a new version deployed."""
        self.stop()
        self.folder = folder
        self.start()

    def close(self):
        self.stop()


def chromium(width=1024, height=768, mobile=None, language=None, flags=()):
    """Headless Chromium with a fresh profile. mobile: the device metrics of
    a phone Chromium emulates, with touch ({'width', 'height', 'pixelRatio'});
    flags: more of Chromium's command line."""
    profile = tempfile.mkdtemp(prefix='zezad-chromium-')
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    flags = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
             '--disable-background-networking', '--disable-component-update', '--disable-sync',
             '--disable-dev-shm-usage', f'--window-size={width},{height}', f'--user-data-dir={profile}',
             *flags]
    # Chromium's sandbox cannot run as root.
    if os.geteuid() == 0:
        flags.append('--no-sandbox')
    for flag in flags:
        options.add_argument(flag)
    if language:
        options.add_argument(f'--lang={language}')
        options.add_experimental_option('prefs', {'intl.accept_languages': language})
    options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
    driver.zezad_profile = profile
    if mobile:
        driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': True, 'maxTouchPoints': 5})
        driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': mobile['width'], 'height': mobile['height'], 'deviceScaleFactor': mobile['pixelRatio'],
            'mobile': True})
    return driver


def quit_chromium(driver):
    try:
        driver.quit()
    finally:
        shutil.rmtree(driver.zezad_profile, ignore_errors=True)


def wait_for(predicate, timeout, step=0.1):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = predicate()
        if value:
            return value
        time.sleep(step)
    return predicate()


def screenshot_pixels(element):
    """The element as the page shows it: (width, height, RGB rows from the
    top), from Chromium's PNG screenshot (8-bit RGB or RGBA, not interlaced)."""
    png = element.screenshot_as_png
    at, idat, header = 8, b'', None
    while at < len(png):
        length = int.from_bytes(png[at:at + 4], 'big')
        kind, body = png[at + 4:at + 8], png[at + 8:at + 8 + length]
        if kind == b'IHDR':
            header = body
        elif kind == b'IDAT':
            idat += body
        at += 12 + length
    width, height = int.from_bytes(header[0:4], 'big'), int.from_bytes(header[4:8], 'big')
    if header[8] != 8 or header[9] not in (2, 6) or header[12] != 0:
        raise ValueError(f'unexpected PNG format {tuple(header[8:13])}')
    step = 3 if header[9] == 2 else 4
    raw, stride = zlib.decompress(idat), width * step
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - step] if i >= step else 0
            up, corner = previous[i], previous[i - step] if i >= step else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(line[i] for i in range(stride) if i % step < 3))
        previous = line
    return width, height, rows
