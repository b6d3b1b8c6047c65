"""Serving build-web/ on 127.0.0.1 and driving Debian's Chromium headless
through chromedriver, for the browser build's tests."""
import functools
import http.server
import os
import shutil
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                          **{'.wasm': 'application/wasm', '.js': 'text/javascript'})
    extra = {}

    def translate_path(self, path):
        name = path.split('?', 1)[0].lstrip('/')
        return self.extra.get(name) or super().translate_path(path)

    def log_message(self, *args):
        pass


class Server:
    """build-web/ on 127.0.0.1 at a free port, in a thread of this process;
    extra maps further names at the top to files elsewhere."""

    def __init__(self, folder, extra=None):
        handler_class = type('Handler', (QuietHandler,), {'extra': dict(extra or {})})
        handler = functools.partial(handler_class, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
        self.url = f'http://127.0.0.1:{self.httpd.server_address[1]}/'
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def chromium(width=1024, height=768):
    profile = tempfile.mkdtemp(prefix='zezad-chromium-')
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for flag in ('--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
                 '--disable-background-networking', '--disable-component-update', '--disable-sync',
                 '--disable-dev-shm-usage',
                 f'--window-size={width},{height}', f'--user-data-dir={profile}'):
        options.add_argument(flag)
    options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
    driver.zezad_profile = profile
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
