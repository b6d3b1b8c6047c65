#!/usr/bin/env python3
"""The browser build in headless Chromium: the main menu appears, a click on
the game item starts the training, the arrow keys move the heroine, and a
saved option survives a reload of the page. The page has no dead end (no
exit, a lost WebGL context comes back, a browser without WebGL is told what
to do), speaks the player's language and downloads only its data, shows its
menu before the play's pictures are in and starts play only once they are,
lets one tab play at a time, starts with no network after a first visit, and
a phone plays the training by taps alone. The WebGL drawing is held against the
native OpenGL 1.1 drawing of the same cases (draw_compare.py).

usage: web_test.py [BUILD_WEB_DIR]   (build-web/ of the repository by default)
Prints the download size and the time to an interactive menu.
"""
import base64
import gzip
import math
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.request
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Server, chromium, quit_chromium, screenshot_pixels, wait_for  # noqa: E402
import draw_compare  # noqa: E402

from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUILD = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else os.path.join(ROOT, 'build-web')
NATIVE = os.path.abspath(os.environ.get('ZEZAD_NATIVE_BUILD', os.path.join(ROOT, 'build')))
STATE_MAIN_MENU, STATE_OPTIONS, STATE_PLAYING, STATE_PAUSE_MENU = 1, 2, 14, 16
STATE_CHAPTER_RESULT, STATE_EDITOR = 13, 20
# Loading on a machine shared with other builds takes far longer than the
# figure asked of an idle one; this only bounds a hung page.
MENU_TIMEOUT = 120


def small_level_source():
    """A level source: a ghost in the north-east, its tomb west of the
    heroine's start at the bottom centre."""
    rows = ['#' * 40] + ['#' + '.' * 38 + '#' for _ in range(28)] + ['#' * 40]
    rows[27] = rows[27][:20] + '@' + rows[27][21:]
    return ('use common\nmap\n' + '\n'.join(rows) +
            '\nobjects\nghost 1 at 710 110\ntomb of ghost 1 at 250 550\n').encode()


class GamePage(unittest.TestCase):
    """The game's page in a Chromium window of WINDOW pixels."""
    WINDOW = (1024, 768)

    LANGUAGE = None
    MOBILE = None
    FLAGS = ()

    @classmethod
    def setUpClass(cls):
        cls.server = Server(BUILD)
        cls.driver = chromium(*cls.WINDOW, mobile=cls.MOBILE, language=cls.LANGUAGE, flags=cls.FLAGS)

    @classmethod
    def tearDownClass(cls):
        quit_chromium(cls.driver)
        cls.server.close()

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def state(self):
        return self.js('return window.Module && Module.calledRun ? '
                       '[Module._zezad_game_state(), Module._zezad_loading()] : null')

    def open_menu(self, query=''):
        """Loads the page and waits until the main menu takes clicks (loaded,
        the fade into it over); returns the seconds that took."""
        started = time.monotonic()
        self.driver.get(self.server.url + query)
        ready = lambda: self.js('return window.Module && Module.calledRun ? Module._zezad_menu_ready() : 0')
        menu = wait_for(ready, MENU_TIMEOUT, step=0.02)
        self.assertTrue(menu, f'no main menu; state {self.state()}, page log {self.page_log()}')
        return time.monotonic() - started

    def wait_menu(self):
        ready = lambda: self.js('return window.Module && Module.calledRun ? Module._zezad_menu_ready() : 0')
        self.assertTrue(wait_for(ready, MENU_TIMEOUT, step=0.05), f'no main menu; page log {self.page_log()}')

    def message(self):
        """The page's message box, when it shows: (caption, text)."""
        return self.js("var box = document.getElementById('message');"
                       "return box.style.display === 'block' ? [box.querySelector('b').textContent,"
                       " box.querySelector('span').textContent] : null;")

    def canvas_brightness(self):
        """The mean channel value of the four corners of the shown canvas."""
        width, height, rows = screenshot_pixels(self.driver.find_element(By.ID, 'canvas'))
        total = count = 0
        for y0 in (0.01, 0.91):
            for row in rows[int(y0 * height):int((y0 + 0.08) * height)]:
                for x0 in (0.01, 0.91):
                    part = row[3 * int(x0 * width):3 * int((x0 + 0.08) * width)]
                    total += sum(part)
                    count += len(part)
        return total / max(count, 1)

    def page_log(self):
        return [entry['message'] for entry in self.driver.get_log('browser')][-10:]

    def click(self, x, y):
        """A left click at play-field point (x, y) of the 800x600 picture."""
        canvas = self.driver.find_element(By.ID, 'canvas')
        size = canvas.size
        ActionChains(self.driver).move_to_element_with_offset(
            canvas, x * size['width'] / 800 - size['width'] / 2,
            y * size['height'] / 600 - size['height'] / 2).click().perform()

    # Analysers on the music's and the effects' paths, each keeping the
    # loudest sample it has seen since it was last read.
    LISTEN = '''
        var a = Module.zezadAudio;
        a.heard = {music: 0, effects: 0};
        [['music', a.musicGain], ['effects', a.effects]].forEach(function(path) {
          var analyser = a.ctx.createAnalyser(), samples = new Float32Array(analyser.fftSize);
          path[1].connect(analyser);
          setInterval(function() {
            analyser.getFloatTimeDomainData(samples);
            for (var i = 0; i < samples.length; ++i)
              a.heard[path[0]] = Math.max(a.heard[path[0]], Math.abs(samples[i]));
          }, 10);
        });
    '''

    def audio(self, forget=False):
        """The context's state and clock, the loudest music and effect samples
        heard (since the last call that forgot them), and the effects started."""
        return self.js('''var a = Module.zezadAudio, heard = a.heard;
                          if (arguments[0]) a.heard = {music: 0, effects: 0};
                          return [a.ctx.state, a.ctx.currentTime, heard.music, heard.effects,
                                  a.effectsStarted];''', forget)

    def lose_and_regain(self, lose, regain):
        """The page loses the focus or its visibility: the game holds its
        sound and shows the pause menu; back, the sound goes on from where it
        stood."""
        self.assertEqual(self.state()[0], STATE_PLAYING)
        self.js(lose)
        self.assertTrue(wait_for(lambda: self.audio()[0] == 'suspended', 5), self.audio())
        self.assertEqual(self.state()[0], STATE_PAUSE_MENU)
        held = self.audio(forget=True)[1]
        time.sleep(1)
        self.assertEqual(self.audio()[1], held)
        regained = time.monotonic()
        self.js(regain)
        self.assertTrue(wait_for(lambda: self.audio()[0] == 'running', 5), self.audio())
        time.sleep(0.5)
        _, clock, music, _, _ = self.audio()
        # The clock has run on from where it stood for no longer than the page
        # has been back.
        self.assertGreater(clock, held)
        self.assertLess(clock - held, time.monotonic() - regained + 0.25)
        self.assertGreater(music, 0.001)
        # Escape leaves the pause menu for play again.
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.assertTrue(wait_for(lambda: self.state()[0] == STATE_PLAYING, 5), self.state())

    def kept(self):
        """The service worker's caches: (name, the paths each keeps)."""
        return self.js("""
            return navigator.serviceWorker.ready.then(function() { return caches.keys(); }).then(function(names) {
              return Promise.all(names.map(function(name) {
                return caches.open(name).then(function(c) { return c.keys(); }).then(function(keys) {
                  return [name, keys.map(function(k) { return new URL(k.url).pathname; })];
                });
              }));
            });""")

    def keeps_the_game(self):
        """Some cache of the worker keeps the program and the English data."""
        return any({'/zezad.wasm', '/', '/zezad-data-en.json', '/zezad-data-en.bin.gz'} <= set(paths)
                   for _, paths in self.kept())

    def version(self):
        return self.js("return document.querySelector('meta[name=version]').content")

    def saved_text(self):
        return self.js("try { return Module.FS.readFile('/zezad/game_save.sav', {encoding: 'utf8'}); }"
                       " catch (e) { return null; }")



class BrowserGame(GamePage):
    """One Chromium whose browser speaks English, through the whole life of
    the page: its first visit, play, a second tab, a visit offline."""
    LANGUAGE = 'en-US'

    def requested(self):
        """The paths asked of the server since the last call."""
        paths, self.server.requests[:] = list(self.server.requests), []
        return paths

    def test_a_no_exit_and_the_players_language(self):
        self.requested()
        self.open_menu()
        # The browser's languages choose English: the page, its strings and
        # its data are English, and nothing Russian-only is downloaded.
        self.assertEqual(self.js('return document.documentElement.lang'), 'en')
        self.assertEqual(self.driver.find_element(By.ID, 'fullscreen').text, 'Full screen')
        paths = self.requested()
        self.assertIn('/zezad-data-en.bin.gz', paths)
        self.assertNotIn('/zezad-data-ru.bin.gz', paths)
        # The tab's icon is there, and the program comes compressed.
        self.assertIn('/favicon.ico', paths)
        self.assertEqual(self.js("return fetch('favicon.ico').then(function(r) { return r.status; })"), 200)
        sizes = self.js("var e = performance.getEntriesByName(new URL('zezad.wasm', location.href).href)[0];"
                        "return [e.encodedBodySize, e.decodedBodySize];")
        self.assertLess(sizes[0], 0.6 * sizes[1], sizes)

        # Escape and the exit's place on the main menu end nothing: the menu
        # goes on taking clicks.
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.click(700, 475)
        time.sleep(0.5)
        self.assertEqual(self.state()[0], STATE_MAIN_MENU)
        self.assertEqual(self.js("return document.getElementById('status').textContent"), '')
        self.click(700, 425)
        self.assertTrue(wait_for(lambda: self.state()[0] == STATE_OPTIONS, 5), self.state())
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.assertTrue(wait_for(lambda: self.js('return Module._zezad_menu_ready()'), 5), self.state())

        # The page names the version the native project gives.
        with open(os.path.join(os.path.dirname(__file__), '..', '..', 'CMakeLists.txt')) as project:
            version = re.search(r'^project\(zezad VERSION ([^ ]+) ', project.read(), re.M).group(1)
        self.assertEqual(self.js("return document.querySelector('meta[name=version]').content"), version)

        # Installable: the manifest names the game and its icons.
        manifest = self.js("return fetch('manifest.webmanifest').then(function(r) { return r.json(); })")
        self.assertEqual(manifest['name'], 'Zezad')
        sizes = {icon['sizes'] for icon in manifest['icons']}
        self.assertIn('256x256', sizes, manifest)
        for icon in manifest['icons']:
            self.assertEqual(self.js("return fetch(arguments[0]).then(function(r) { return r.status; })", icon['src']), 200)
        # The loading picture comes first in the data, then the other
        # pictures, and the sounds after them.
        listing = self.js("return fetch('zezad-data-en.json').then(function(r) { return r.json(); })")
        self.assertEqual(listing[0][0], 'Data/en/Menu/Loading.bmp')
        kinds = [path.lower().rsplit('.', 1)[-1] for path, *_ in listing]
        self.assertLess(max(i for i, k in enumerate(kinds) if k == 'bmp'),
                        min(i for i, k in enumerate(kinds) if k in ('wav', 'ogg')))

        # A language chosen in the game's options (zezad.ini) opens the page
        # again in that language, with its data only, and the choice is kept.
        self.js("Module.FS.writeFile('/zezad/zezad.ini', '[game]\\nlanguage = ru\\n');")
        self.assertTrue(wait_for(lambda: self.js('return document.documentElement.lang') == 'ru', 20))
        self.wait_menu()
        self.assertEqual(self.js("return localStorage.getItem('zezad-language')"), 'ru')
        self.assertEqual(self.driver.find_element(By.ID, 'fullscreen').text, 'Во весь экран')
        fetched = self.js("return performance.getEntriesByType('resource').map(function(e) {"
                          " return new URL(e.name).pathname; })")
        self.assertIn('/zezad-data-ru.bin.gz', fetched)
        self.assertNotIn('/zezad-data-en.bin.gz', fetched)
        # Back to the browser's choice; then ?lang= wins over it.
        self.js("Module.FS.unlink('/zezad/zezad.ini'); localStorage.removeItem('zezad-language');")
        self.assertTrue(wait_for(lambda: self.js("return Module.FS.analyzePath('/zezad/zezad.ini').exists") is False, 5))
        self.driver.get(self.server.url + '?lang=ru')
        self.assertEqual(self.js('return [document.documentElement.lang, Module.arguments]'), ['ru', ['--lang=ru']])
        self.wait_menu()

    def test_b_a_lost_context_comes_back(self):
        self.open_menu()
        time.sleep(0.5)
        self.assertGreater(self.canvas_brightness(), 8)
        self.js("window.zezadLose = Module.canvas.getContext('webgl').getExtension('WEBGL_lose_context');"
                "zezadLose.loseContext();")
        time.sleep(0.5)
        self.js('zezadLose.restoreContext();')
        time.sleep(1)
        self.assertGreater(self.canvas_brightness(), 8, f'black after the context came back; {self.page_log()}')
        self.click(700, 425)
        self.assertTrue(wait_for(lambda: self.state()[0] == STATE_OPTIONS, 5), self.state())

    def test_c_without_webgl_the_page_says_what_to_do(self):
        script = self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': """
            var getContext = HTMLCanvasElement.prototype.getContext;
            HTMLCanvasElement.prototype.getContext = function(kind) {
              return /webgl/.test(kind) ? null : getContext.apply(this, arguments);
            };"""})
        try:
            self.driver.get(self.server.url)
            message = wait_for(self.message, MENU_TIMEOUT)
        finally:
            self.driver.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument', {'identifier': script['identifier']})
        self.assertIsNotNone(message, self.page_log())
        caption, text = message
        self.assertIn('WebGL', caption)
        self.assertIn('another browser', text)
        self.assertNotIn('OpenGL', text)
        self.assertNotIn("reload", self.js("return document.body.innerText").lower())

    def test_d_the_full_screen_button_lies_beside_the_picture(self):
        try:
            for width, height in ((800, 700), (1024, 768), (1000, 740), (1280, 720)):
                self.driver.set_window_size(width, height)
                self.driver.get(self.server.url)
                # The game has laid out its canvas.
                wait_for(lambda: self.js('return !!(window.Module && Module.calledRun)'), MENU_TIMEOUT)
                time.sleep(0.3)
                button = self.driver.find_element(By.ID, 'fullscreen').rect
                canvas = self.driver.find_element(By.ID, 'canvas').rect
                apart = (button['x'] >= canvas['x'] + canvas['width'] or button['y'] >= canvas['y'] + canvas['height']
                         or button['x'] + button['width'] <= canvas['x'])
                self.assertTrue(apart, f'{width}x{height}: button {button} over the picture {canvas}')
        finally:
            self.driver.set_window_size(*self.WINDOW)

    def test_e_the_display_option_follows_the_page(self):
        self.open_menu()
        shown = lambda: self.js('return Module._zezad_display_fullscreen()')
        # The page opens in a window, and the option says so.
        self.assertEqual(shown(), 0)
        try:
            self.driver.find_element(By.ID, 'fullscreen').click()
            self.assertTrue(wait_for(lambda: self.js('return !!document.fullscreenElement'), 5))
            self.assertTrue(wait_for(lambda: shown() == 1, 5))
            self.js('document.exitFullscreen()')
            self.assertTrue(wait_for(lambda: shown() == 0, 5))
        finally:
            self.driver.set_window_size(*self.WINDOW)

    def test_j_a_pack_chosen_by_the_pages_button_is_added(self):
        # The page's "Add levels" button takes a pack file from the player's
        # files through the same checks as --import; the pack is then among
        # the player's, in the folder IndexedDB keeps.
        self.open_menu()
        with open(os.path.join(ROOT, 'data', 'levels', 'common.lvl'), 'rb') as legend:
            common = legend.read()
        manifest = ('set picked-yard\ntitle ru Двор\ntitle en A yard\nchapter\ntitle ru Двор\ntitle en A yard\n'
                    'level one.lvl\n').encode()
        bundle = b'zezad-pack 1\n'
        for name, data in (('levels.set', manifest), ('common.lvl', common), ('one.lvl', small_level_source())):
            bundle += f'file {name} {len(data)}\n'.encode() + data + b'\n'
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, 'yard.zpack')
            with open(path, 'wb') as out:
                out.write(bundle)
            # The button opens the browser's file chooser on the hidden input,
            # which the driver fills instead.
            self.js("document.getElementById('levelfile').hidden = false;")
            self.driver.find_element(By.ID, 'levelfile').send_keys(path)
            self.assertTrue(wait_for(lambda: self.js('return Module.filesTaken'), 30), self.page_log())
        added = lambda: self.js("return FS.analyzePath('/zezad/Levels/picked-yard/levels.set').exists")
        self.assertTrue(wait_for(added, 10), (self.message(), self.page_log()))
        self.assertIn('picked-yard', self.message()[1])

    def test_k_a_level_link_plays_its_level(self):
        # A ghost in the north-east, its tomb west of her start: the link
        # carries the level's source, and the game plays it once its menu
        # stands; the touch of the tomb wins it, and the result leads to the
        # editor, which holds the level.
        packer = zlib.compressobj(9, zlib.DEFLATED, -15)
        packed = packer.compress(small_level_source()) + packer.flush()
        link = base64.urlsafe_b64encode(packed).decode().rstrip('=')
        # From another page: a link differing from the page shown only in
        # its # part would not load the page again.
        self.driver.get('about:blank')
        self.driver.get(self.server.url + '#level=' + link)
        self.assertTrue(wait_for(lambda: self.js('return window.Module && Module.linkedLevelTaken'), MENU_TIMEOUT),
                        f'the level was not taken; state {self.state()}, page log {self.page_log()}')
        self.assertTrue(wait_for(lambda: self.state()[0] == STATE_PLAYING, 30), (self.state(), self.message()))
        time.sleep(3)
        self.assertEqual(self.js('return [Module._zezad_player_x(), Module._zezad_player_y()]'), [410, 550])
        self.click(250, 550)
        self.assertTrue(wait_for(lambda: self.state()[0] == STATE_CHAPTER_RESULT, 30), self.state())
        time.sleep(2)
        self.click(400, 300)
        self.assertTrue(wait_for(lambda: self.state()[0] == STATE_EDITOR, 10), self.state())

        # K copies the link of the level the editor holds, the page's own
        # address with it; that link opens to the same level.
        self.js("Object.defineProperty(navigator, 'clipboard', {configurable: true, value: {writeText: "
                "function(text) { Module.copied = text; return Promise.resolve(); }}});")
        ActionChains(self.driver).send_keys('k').perform()
        self.assertTrue(wait_for(lambda: self.js('return Module.copied'), 10), self.page_log())
        given = self.js('return Module.copied')
        self.assertTrue(given.startswith(self.server.url), given)
        self.assertIn('#level=', given)
        self.driver.get('about:blank')
        self.driver.get(given)
        self.assertTrue(wait_for(lambda: self.js('return window.Module && Module.linkedLevelTaken'), MENU_TIMEOUT),
                        f'the link given was not taken; page log {self.page_log()}')
        self.assertTrue(wait_for(lambda: self.state()[0] == STATE_PLAYING, 30), (self.state(), self.message()))
        time.sleep(3)
        self.assertEqual(self.js('return [Module._zezad_player_x(), Module._zezad_player_y()]'), [410, 550])

    def test_l_the_browsers_languages_choose_the_pages(self):
        self.driver.get(self.server.url)
        self.js("localStorage.removeItem('zezad-language')")
        # The first language the game ships wins; one that reads none of them
        # gets English, never the game's own Russian.
        cases = [(['de-DE', 'de'], 'de'), (['fr-FR', 'fr'], 'en'), (['fr-FR', 'ru-RU', 'en'], 'ru'),
                 (['en-GB'], 'en'), (['ru'], 'ru'), (['zh-CN', 'en-US', 'ru'], 'en'), (['uk-UA', 'ru'], 'uk')]
        for wanted, shown in cases:
            with self.subTest(languages=wanted):
                script = self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': f"""
                    Object.defineProperty(navigator, 'languages', {{get: function() {{ return {wanted!r}; }}}});
                    Object.defineProperty(navigator, 'language', {{get: function() {{ return {wanted[0]!r}; }}}});"""})
                try:
                    self.driver.get(self.server.url)
                    self.assertEqual(self.js('return [document.documentElement.lang, Module.language]'), [shown, shown])
                finally:
                    self.driver.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument',
                                                {'identifier': script['identifier']})
        self.driver.get(self.server.url)
        self.wait_menu()

    def test_menu_training_keys_and_saves(self):
        seconds = self.open_menu()
        data = self.js('return Module.dataMs') / 1000
        print(f'main menu interactive after {seconds:.1f} s (data unpacked after {data:.1f} s)',
              file=sys.stderr)

        # No sound before the player's first key or click.
        self.js(self.LISTEN)
        self.assertEqual(self.audio()[0], 'suspended')

        # The game item starts the training while it has not been done; the
        # click lets the page sound, the music plays and the heroine's
        # arrival sounds.
        self.click(700, 375)
        self.assertTrue(wait_for(lambda: self.state()[0] == STATE_PLAYING, 10), self.state())
        self.assertTrue(wait_for(lambda: self.audio()[0] == 'running', 5), self.audio())
        self.assertTrue(wait_for(lambda: min(self.audio()[2:]) > 0.001, 10), self.audio())
        # The level starts after its fade and start delay.
        time.sleep(3)
        position = lambda: self.js('return [Module._zezad_player_x(), Module._zezad_player_y()]')
        before = position()
        moved = []
        for key in (Keys.ARROW_RIGHT, Keys.ARROW_LEFT, Keys.ARROW_DOWN, Keys.ARROW_UP):
            ActionChains(self.driver).key_down(key).pause(0.8).key_up(key).perform()
            time.sleep(0.3)
            moved.append(position())
        self.assertTrue(any(p != before for p in moved), f'the heroine stayed at {before}: {moved}')
        # The page does not scroll under the arrow keys.
        self.assertEqual(self.js('return [window.scrollX, window.scrollY]'), [0, 0])

        self.lose_and_regain("window.dispatchEvent(new Event('blur'))", "window.dispatchEvent(new Event('focus'))")
        hidden = '''var hidden = arguments[0];
                     Object.defineProperty(document, 'hidden', {configurable: true, get: function() { return hidden; }});
                     Object.defineProperty(document, 'visibilityState', {configurable: true,
                       get: function() { return hidden ? 'hidden' : 'visible'; }});
                     document.dispatchEvent(new Event('visibilitychange'));'''
        self.lose_and_regain(hidden.replace('arguments[0]', 'true'), hidden.replace('arguments[0]', 'false'))

        # The drawing context lost and given back on the pause menu's still
        # frame: every texture, those made at run time too, comes back, and
        # the frame is the same within the renderer comparison's tolerance.
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.assertTrue(wait_for(lambda: self.state()[0] == STATE_PAUSE_MENU, 5), self.state())
        time.sleep(1)
        canvas = self.driver.find_element(By.ID, 'canvas')
        before = screenshot_pixels(canvas)[2]
        self.driver.get_log('browser')
        self.js("window.zezadLose = Module.canvas.getContext('webgl').getExtension('WEBGL_lose_context');"
                "zezadLose.loseContext();")
        time.sleep(0.5)
        self.js('zezadLose.restoreContext();')
        time.sleep(1.5)
        after = screenshot_pixels(canvas)[2]
        differ = sum(1 for a, b in zip(before, after) for i in range(0, len(a), 3)
                     if max(abs(a[i] - b[i]), abs(a[i + 1] - b[i + 1]), abs(a[i + 2] - b[i + 2])) > draw_compare.NEAR)
        share = differ / (len(before) * len(before[0]) / 3)
        print(f'lost context in play: {differ} pixels differ after it came back', file=sys.stderr)
        self.assertLessEqual(share, draw_compare.MAX_SHARE)
        self.assertFalse([m for m in self.page_log() if 'does not belong' in m])
        self.assertEqual(self.state()[0], STATE_PAUSE_MENU)

        # Options: smooth graphics off, then back, which saves.
        self.driver.get(self.server.url)
        self.open_menu()
        self.click(700, 425)
        self.assertTrue(wait_for(lambda: self.state()[0] == STATE_OPTIONS, 5), self.state())
        stored = self.js('return Module.savesStored')
        self.click(375, 425)
        self.click(525, 125)
        self.assertTrue(wait_for(lambda: self.state()[0] == STATE_MAIN_MENU, 5), self.state())
        self.assertTrue(wait_for(lambda: self.js('return Module.savesStored') > stored, 10))
        self.assertTrue(self.saved_text().startswith('0 '), self.saved_text())

        # After a reload the file comes back from IndexedDB and the game reads it.
        self.driver.get(self.server.url)
        self.open_menu()
        self.assertTrue((self.saved_text() or '').startswith('0 '), self.saved_text())
        self.assertEqual(self.js('return Module.canvas.width'), 800)


    def test_t_two_tabs_play_one_at_a_time(self):
        first = self.driver.current_window_handle
        self.open_menu()
        self.driver.switch_to.new_window('tab')
        second = self.driver.current_window_handle
        try:
            self.driver.get(self.server.url)
            message = wait_for(self.message, 20)
            self.assertIsNotNone(message)
            self.assertIn('another tab', message[1])
            self.assertFalse(self.js('return !!Module.calledRun'))
            # Meanwhile the first tab changes a setting: fast graphics.
            self.driver.switch_to.window(first)
            self.click(700, 425)
            self.assertTrue(wait_for(lambda: self.state()[0] == STATE_OPTIONS, 5), self.state())
            smooth = (self.saved_text() or '1').split()[0]
            # A click while the page still fades in is not taken: click once
            # more if the setting has not changed.
            smoothNow = lambda: self.js('return Module._zezad_smooth_graphics()')
            before = smoothNow()
            self.click(375, 375 if smooth == '0' else 425)
            if not wait_for(lambda: smoothNow() != before, 3):
                self.click(375, 375 if smooth == '0' else 425)
                self.assertTrue(wait_for(lambda: smoothNow() != before, 3))
            self.click(525, 125)
            self.assertTrue(wait_for(lambda: self.state()[0] == STATE_MAIN_MENU, 5), self.state())
            # The save is written as the options close; wait for it.
            self.assertTrue(wait_for(lambda: (self.saved_text() or smooth).split()[0] != smooth, 5))
            changed = self.saved_text().split()[0]
            self.assertNotEqual(changed, smooth)
            # The second takes over: it plays with the first tab's change,
            # and the first waits.
            self.driver.switch_to.window(second)
            self.driver.find_element(By.CSS_SELECTOR, '#message button').click()
            self.wait_menu()
            self.assertEqual(self.saved_text().split()[0], changed)
            self.driver.switch_to.window(first)
            message = wait_for(self.message, 20)
            self.assertIsNotNone(message)
            self.assertIn('another tab', message[1])
            # The playing tab closes: the waiting one plays by itself.
            self.driver.switch_to.window(second)
            self.driver.close()
            second = None
            self.driver.switch_to.window(first)
            self.wait_menu()
            self.assertIsNone(self.message())
        finally:
            if second:
                self.driver.switch_to.window(second)
                self.driver.close()
            self.driver.switch_to.window(first)

    def test_w_a_visit_without_network_starts_the_game(self):
        self.open_menu()
        # The worker has kept the page, the program and this language's data.
        self.assertTrue(wait_for(self.keeps_the_game, 30), self.kept())
        self.assertEqual(len([name for name, _ in self.kept() if name.startswith('zezad-')]), 1, self.kept())
        self.server.stop()
        try:
            self.open_menu()
        finally:
            self.server.start()


class FirstVisitAtAnAddress(GamePage):
    """A first visit at an address that names a language: the worker keeps
    what the page has just fetched, the page included, and the server sends
    no file twice."""
    LANGUAGE = 'en-US'

    def test_the_worker_downloads_nothing_again(self):
        self.open_menu('?lang=en')
        self.assertTrue(wait_for(self.keeps_the_game, 30), self.kept())

        def served(path):
            name = os.path.join(BUILD, path.split('?')[0].lstrip('/') or 'index.html')
            for sent in (name + '.gz', name):
                if os.path.isfile(sent):
                    return os.path.getsize(sent)
            return 0
        paths = {path.split('?')[0] for path in self.server.requests}
        self.assertEqual(sum(self.server.sent), sum(served(path) for path in paths), sorted(self.server.requests))


def make_older_version(folder):
    """The build as the version before it, in folder: the same program and
    data under another version, which the page names and the worker's cache
    is named after."""
    for name in os.listdir(BUILD):
        if os.path.isfile(os.path.join(BUILD, name)):
            shutil.copy2(os.path.join(BUILD, name), folder)
    for name, mark in (('index.html', '<meta name="version" content="'), ('sw.js', "var VERSION = '")):
        with open(os.path.join(folder, name)) as f:
            text = f.read()
        with open(os.path.join(folder, name), 'w') as f:
            f.write(text.replace(mark, mark + 'older-', 1))
    for name in ('index.html', 'sw.js'):
        with open(os.path.join(folder, name), 'rb') as f, gzip.open(os.path.join(folder, name + '.gz'), 'wb') as g:
            g.write(f.read())
    # Older than the build, as a version before it would be: the server
    # answers the browser's checks by the files' times.
    for name in os.listdir(folder):
        then = os.path.getmtime(os.path.join(BUILD, name)) - 3600
        os.utime(os.path.join(folder, name), (then, then))


class AnUpdate(GamePage):
    """A player's second visit after a new version is deployed: the page
    still runs the version kept, the new one arrives at once and is kept
    whole beside it, the player is told on the menu but never in a level,
    the page opened again is the new version, the old cache goes once the
    new worker has taken over, and a visit without network then starts the
    new version."""
    LANGUAGE = 'en-US'

    @classmethod
    def setUpClass(cls):
        cls.older = tempfile.mkdtemp(prefix='zezad-older-')
        make_older_version(cls.older)
        super().setUpClass()
        cls.server.serve(cls.older)

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        shutil.rmtree(cls.older, ignore_errors=True)

    def update_line(self):
        return self.js("var line = document.getElementById('update');"
                       "return getComputedStyle(line).display !== 'none' ? line.textContent : null;")

    def test_a_new_version_replaces_the_old_cache(self):
        self.open_menu()
        older = self.version()
        self.assertTrue(older.startswith('older-'), older)
        self.assertTrue(wait_for(self.keeps_the_game, 30), self.kept())

        self.server.serve(BUILD)
        self.open_menu()
        self.assertEqual(self.version(), older)
        self.assertTrue(wait_for(self.update_line, 120), f'no word of the update; {self.kept()}')
        print(f'update: ready {self.js("return Module.updateReadyMs") / 1000:.1f} s after the page opened',
              file=sys.stderr)
        self.assertEqual(self.update_line(), 'A new version is ready — reload')
        # The new version is kept whole beside the old one.
        self.assertTrue(any(not name.startswith('zezad-older-') and
                            {'/zezad.wasm', '/', '/zezad-data-en.bin.gz'} <= set(paths)
                            for name, paths in self.kept()), self.kept())

        # In a level the line goes.
        self.click(700, 375)
        self.assertTrue(wait_for(lambda: self.state()[0] == STATE_PLAYING, 10), self.state())
        self.assertTrue(wait_for(lambda: self.update_line() is None, 2))

        # Opened again, the page is the new version and says nothing more;
        # once the new worker has taken over, the old cache is gone.
        self.open_menu()
        self.assertNotEqual(self.version(), older)
        names = lambda: [name for name, _ in self.kept() if name.startswith('zezad-')]
        self.assertTrue(wait_for(lambda: len(names()) == 1, 120), self.kept())
        self.assertNotIn('older-', names()[0])
        self.assertTrue(self.keeps_the_game(), self.kept())
        self.assertIsNone(self.update_line())

        self.server.stop()
        try:
            self.open_menu()
            self.assertNotEqual(self.version(), older)
            self.assertIsNone(self.update_line())
        finally:
            self.server.start()


class PlayBeforeItsPictures(GamePage):
    """On a slower link the main menu comes as soon as its own pictures are
    in, and takes clicks while the play's pictures still arrive and load.
    The training asked for at once waits for them, the page's loading line
    showing, and no frame of play is drawn before every picture is uploaded,
    even with the drawing context lost and given back meanwhile."""

    # Every few milliseconds and at every display frame: whether a screen of
    # play showed with pictures still to come, and whether the page's own
    # loading line showed once the game had started.
    WATCH = """
        window.zezadWatch = {early: false, line: false};
        (function look() {
          var m = window.Module, w = window.zezadWatch;
          if (m && m.calledRun && m._zezad_game_state() >= 14 && m._zezad_play_pictures_pending()) w.early = true;
          if (m && m.calledRun && document.getElementById('status').textContent) w.line = true;
          requestAnimationFrame(look);
        })();
        setInterval(function() {
          var m = window.Module;
          if (m && m.calledRun && m._zezad_game_state() >= 14 && m._zezad_play_pictures_pending())
            window.zezadWatch.early = true;
        }, 4);"""

    def test_the_menu_before_the_play_pictures(self):
        self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': self.WATCH})
        self.driver.execute_cdp_cmd('Network.enable', {})
        self.driver.execute_cdp_cmd('Network.emulateNetworkConditions', {
            'offline': False, 'latency': 20, 'downloadThroughput': 5e6 / 8, 'uploadThroughput': 1e6 / 8})
        self.open_menu()
        self.assertTrue(self.js('return Module._zezad_play_pictures_pending()'))
        self.assertGreater(self.js('return Module._zezad_pictures_not_uploaded()'), 0)
        self.js("window.zezadWatch.line = false;"
                "window.zezadLose = Module.canvas.getContext('webgl').getExtension('WEBGL_lose_context');"
                "zezadLose.loseContext();")
        time.sleep(0.3)
        self.js('zezadLose.restoreContext();')
        self.assertTrue(self.js('return Module._zezad_play_pictures_pending()'), 'all pictures in before play')
        self.click(700, 425)
        self.assertTrue(wait_for(lambda: self.state()[0] == STATE_OPTIONS, 5), self.state())
        self.click(525, 125)
        self.assertTrue(wait_for(lambda: self.state()[0] == STATE_MAIN_MENU, 5), self.state())
        self.wait_menu()
        self.click(700, 375)
        self.assertTrue(wait_for(lambda: self.state()[0] == STATE_PLAYING, MENU_TIMEOUT), self.state())
        watch = self.js('return window.zezadWatch')
        self.assertFalse(watch['early'], 'play showed before its pictures were in')
        self.assertTrue(watch['line'], 'no loading line while play waited')
        self.assertEqual(self.js('return Module._zezad_pictures_not_uploaded()'), 0)
        time.sleep(1)
        self.assertGreater(self.canvas_brightness(), 8)


class SlowFrames(GamePage):
    """A machine too slow for smooth graphics: after a few seconds of slow
    play the pause menu offers fast graphics, under its items; play goes on
    meanwhile. The answer is kept and the offer does not come again."""

    def test_slow_play_offers_fast_graphics_once(self):
        self.open_menu()
        self.click(700, 375)
        self.assertTrue(wait_for(lambda: self.state()[0] == STATE_PLAYING, 10), self.state())
        time.sleep(2)
        self.assertFalse(self.js('return Module._zezad_fast_offer_due()'))
        # A twelfth of this machine's speed still drew the training at 40
        # frames a second; a 24th draws it below 30, its frames far from a
        # stall's quarter second.
        self.driver.execute_cdp_cmd('Emulation.setCPUThrottlingRate', {'rate': 24})
        try:
            due = wait_for(lambda: self.js('return Module._zezad_fast_offer_due()'), 60, step=0.5)
        finally:
            self.driver.execute_cdp_cmd('Emulation.setCPUThrottlingRate', {'rate': 1})
        self.assertTrue(due, self.page_log())
        self.assertEqual(self.state()[0], STATE_PLAYING)
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.assertTrue(wait_for(lambda: self.state()[0] == STATE_PAUSE_MENU, 10), self.state())
        time.sleep(0.5)
        self.click(320, 548)
        self.assertTrue(wait_for(lambda: self.js('return Module._zezad_smooth_graphics()') == 0, 5))
        self.assertEqual(self.state()[0], STATE_PAUSE_MENU)
        ini = lambda: self.js("try { return Module.FS.readFile('/zezad/zezad.ini', {encoding: 'utf8'}); }"
                              " catch (e) { return ''; }")
        self.assertTrue(wait_for(lambda: 'fast_graphics_offer = answered' in ini(), 5), ini())
        self.assertFalse(self.js('return Module._zezad_fast_offer_due()'))


class ProgressCarried(GamePage):
    """The options export the progress as a download and import it through
    the page's file picker; a damaged file takes nothing."""
    NOTE_IMPORTED, NOTE_DAMAGED = 3, 6

    def save_file(self):
        return self.js("return Module.FS.readFile('/zezad/game_save.sav', {encoding: 'utf8'})")

    def import_file(self, path):
        self.click(492, 459)
        picker = wait_for(lambda: self.driver.find_elements(By.ID, 'bring-file'), 5)
        self.assertTrue(picker, 'no file picker')
        picker[0].send_keys(path)

    def test_export_then_import(self):
        folder = tempfile.mkdtemp(prefix='zezad-downloads-')
        try:
            self.driver.execute_cdp_cmd('Browser.setDownloadBehavior', {'behavior': 'allow', 'downloadPath': folder})
            self.open_menu()
            self.click(700, 425)
            time.sleep(0.5)
            self.click(375, 475)
            time.sleep(0.5)
            self.click(307, 459)
            exported = os.path.join(folder, 'zezad-progress.txt')
            self.assertTrue(wait_for(lambda: os.path.exists(exported), 10), os.listdir(folder))
            with open(exported, encoding='utf-8') as f:
                text = f.read()
            self.assertTrue(text.startswith('zezad progress 1\ngame_save.sav '), text)
            before = self.save_file()

            damaged = os.path.join(folder, 'damaged.txt')
            with open(damaged, 'w', encoding='utf-8') as f:
                f.write('zezad progress 1\ngame_save.sav 1 1 0.6 1 4\n')
            self.import_file(damaged)
            self.assertTrue(wait_for(lambda: self.js('return Module._zezad_progress_note()') == self.NOTE_DAMAGED, 5))
            self.assertEqual(self.save_file(), before)

            carried = os.path.join(folder, 'carried.txt')
            with open(carried, 'w', encoding='utf-8') as f:
                f.write('zezad progress 1\ngame_save.sav 1 1 0.6 1 2 3 5 5 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n')
            self.import_file(carried)
            self.assertTrue(wait_for(lambda: self.js('return Module._zezad_progress_note()') == self.NOTE_IMPORTED, 5))
            self.assertEqual(self.save_file(), '1 1 0.6 1 2 3 5 5 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ')
        finally:
            shutil.rmtree(folder, ignore_errors=True)


class NoSoftwareWebGL(GamePage):
    """A machine without a graphics card once Chromium no longer falls back
    to drawing WebGL in software: the page still has WebGL's names, but no
    context comes. The page says so, as for a browser without WebGL."""
    FLAGS = ('--disable-software-rasterizer',)

    def test_the_page_says_what_to_do(self):
        self.driver.get(self.server.url)
        self.assertFalse(self.js("return !!document.createElement('canvas').getContext('webgl')"))
        message = wait_for(self.message, MENU_TIMEOUT)
        self.assertIsNotNone(message, self.page_log())
        caption, text = message
        self.assertIn('WebGL', caption)
        self.assertIn('hardware acceleration', text)
        body = self.js("return document.body.innerText")
        for wrong in ('OpenGL', 'reload', 'could not be loaded'):
            self.assertNotIn(wrong, body)
        self.assertFalse(self.js('return Module.calledRun && Module._zezad_game_state() > 0'))


class LargePage(GamePage):
    """A page larger than a frame is drawn: the canvas keeps at most 1024x768
    pixels, the browser scales it over the whole 4:3 area, and clicks on the
    scaled picture choose what they point at."""
    WINDOW = (1920, 1080)

    def test_the_picture_fills_the_page_and_takes_clicks(self):
        self.open_menu()
        canvas = self.driver.find_element(By.ID, 'canvas')
        pixels = self.js('return [Module.canvas.width, Module.canvas.height]')
        self.assertLessEqual(pixels[0], 1024)
        self.assertLessEqual(pixels[1], 768)
        self.assertGreater(canvas.size['width'], pixels[0])
        time.sleep(0.5)
        width, height, rows = screenshot_pixels(canvas)

        def brightness(x0, y0, x1, y1):
            """The mean channel value of a part of the shown canvas, as
            shares of its size."""
            total = count = 0
            for row in rows[int(y0 * height):int(y1 * height)]:
                part = row[3 * int(x0 * width):3 * int(x1 * width)]
                total += sum(part)
                count += len(part)
            return total / max(count, 1)
        # The night sky's top corners and the ground's bottom ones all show
        # the menu's picture, not an undrawn black part of the canvas.
        corners = [brightness(x, y, x + 0.08, y + 0.08) for x in (0.01, 0.91) for y in (0.01, 0.91)]
        print(f'large page: canvas {pixels[0]}x{pixels[1]} shown at {width}x{height}; '
              f'corner brightness {[round(c, 1) for c in corners]}', file=sys.stderr)
        for corner in corners:
            self.assertGreater(corner, 8)
        self.click(700, 425)
        self.assertTrue(wait_for(lambda: self.state()[0] == STATE_OPTIONS, 5), self.state())


class Phone(GamePage):
    """A phone by Chromium's mobile emulation, with touch: held upright it
    asks to be turned; held sideways the picture takes the screen's height,
    and the training is won by taps alone."""
    WINDOW = (844, 390)
    MOBILE = {'width': 844, 'height': 390, 'pixelRatio': 2}

    def hold(self, width, height):
        self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': width, 'height': height, 'deviceScaleFactor': 2, 'mobile': True,
            'screenOrientation': {'type': 'portraitPrimary' if height > width else 'landscapePrimary',
                                  'angle': 0 if height > width else 90}})
        time.sleep(0.3)

    def tap(self, x, y):
        """A tap at play-field point (x, y) of the 800x600 picture."""
        rect = self.driver.find_element(By.ID, 'canvas').rect
        point = {'x': rect['x'] + x * rect['width'] / 800, 'y': rect['y'] + y * rect['height'] / 600}
        self.driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchStart', 'touchPoints': [point]})
        self.driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchEnd', 'touchPoints': []})

    def turn_notice(self):
        return self.js("return getComputedStyle(document.getElementById('turn')).display") != 'none'

    def test_two_fingers_undo_in_the_editor(self):
        # A link's level is played, and Escape leads to the editor holding
        # it; a finger on an empty cell places a headstone there, and a
        # second finger while it is down takes that back with the step
        # before it (the link's level coming in); redo brings the level back.
        self.hold(844, 390)
        packer = zlib.compressobj(9, zlib.DEFLATED, -15)
        packed = packer.compress(small_level_source()) + packer.flush()
        self.driver.get('about:blank')
        self.driver.get(self.server.url + '#level=' + base64.urlsafe_b64encode(packed).decode().rstrip('='))
        self.assertTrue(wait_for(lambda: self.state() and self.state()[0] == STATE_PLAYING, MENU_TIMEOUT),
                        self.page_log())
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.assertTrue(wait_for(lambda: self.state()[0] == STATE_EDITOR, 10), self.state())
        time.sleep(1)
        self.js("Object.defineProperty(navigator, 'clipboard', {configurable: true, value: {writeText: "
                "function(text) { Module.copied = text; return Promise.resolve(); }}});")

        def link():
            self.js('Module.copied = null;')
            ActionChains(self.driver).send_keys('k').perform()
            self.assertTrue(wait_for(lambda: self.js('return Module.copied'), 10), self.page_log())
            return self.js('return Module.copied')
        held = link()
        rect = self.driver.find_element(By.ID, 'canvas').rect
        first = {'x': rect['x'] + 110 * rect['width'] / 800, 'y': rect['y'] + 110 * rect['height'] / 600, 'id': 1}
        second = {'x': rect['x'] + 300 * rect['width'] / 800, 'y': rect['y'] + 300 * rect['height'] / 600, 'id': 2}
        self.driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchStart', 'touchPoints': [first]})
        time.sleep(0.3)
        self.driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchStart', 'touchPoints': [first, second]})
        time.sleep(0.3)
        self.driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchEnd', 'touchPoints': []})
        time.sleep(0.5)
        self.assertNotEqual(link(), held)
        ActionChains(self.driver).send_keys('y').perform()
        time.sleep(0.5)
        self.assertEqual(link(), held)

    def test_the_training_by_taps_alone(self):
        self.hold(390, 844)
        self.open_menu()
        self.assertTrue(self.turn_notice())
        self.hold(844, 390)
        self.assertFalse(self.turn_notice())
        self.assertEqual(self.driver.find_element(By.ID, 'canvas').rect['height'], 390)

        self.tap(700, 375)
        self.assertTrue(wait_for(lambda: self.state()[0] == STATE_PLAYING, 10), self.state())
        self.assertEqual(self.js('return Module._zezad_input_device()'), 2)
        time.sleep(3)
        # Held upright in play: the notice takes the taps and play holds; back
        # sideways, the pause menu is up.
        self.hold(390, 844)
        self.assertTrue(wait_for(lambda: self.state()[0] == STATE_PAUSE_MENU, 5), self.state())
        self.assertEqual(self.js('var r = Module.canvas.getBoundingClientRect();'
                                 'return document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2).id'),
                         'turn')
        self.hold(844, 390)
        time.sleep(1)
        self.assertEqual(self.state()[0], STATE_PAUSE_MENU)
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.assertTrue(wait_for(lambda: self.state()[0] == STATE_PLAYING, 5), self.state())
        foe = lambda: self.js('return [Module._zezad_foes_left(), Module._zezad_foe_x(), Module._zezad_foe_y()]')
        position = lambda: self.js('return [Module._zezad_player_x(), Module._zezad_player_y()]')
        # Through the gate of the yard the training starts in, then to the
        # nearest foe or closed grave, a step aside where the heroine stands
        # stuck.
        route = [(170, 400), (170, 320)]
        started = time.monotonic()
        # Below 15 frames a second the game itself runs slower than the clock
        # (a frame counts for at most two units), as on two busy cores.
        end = started + 240
        taps, last, still = 0, None, 0
        while foe()[0] > 0 and time.monotonic() < end:
            here = position()
            if route:
                x, y = route[0]
                if abs(here[0] - x) < 15 and abs(here[1] - y) < 15:
                    route.pop(0)
                    continue
            else:
                _, x, y = foe()
                # A tap within reach of a creature (300) throws at it, and a
                # throw from the edge of that reach at a ghost on the move
                # misses as often as not on a slow machine: a far one is
                # walked up to first, to a distance still clear of its grasp.
                far = math.hypot(x - here[0], y - here[1])
                if x >= 0 and far > 260:
                    x = here[0] + (x - here[0]) * (far - 220) / far
                    y = here[1] + (y - here[1]) * (far - 220) / far
            still = still + 1 if last and abs(here[0] - last[0]) + abs(here[1] - last[1]) < 2 else 0
            last = here
            if still >= 3:
                x, y = here[0] + (60 if taps % 2 else -60), here[1] + (60 if taps % 4 < 2 else -60)
                still = 0
            if x >= 0:
                self.tap(x, y)
                taps += 1
            time.sleep(0.5)
        self.assertEqual(foe()[0], 0, f'foes left after {taps} taps')
        # With every foe gone a tap ends the training, which opens the game menu.
        time.sleep(2)
        self.assertTrue(wait_for(lambda: (self.tap(400, 300), self.state()[0] == 5)[1], 60, step=1), self.state())
        # Progress made: the browser is asked to keep the saved files.
        self.assertTrue(self.js('return !!Module.keepAsked'))
        print(f'phone: the training won by {taps} taps in {time.monotonic() - started:.0f} s', file=sys.stderr)


class RunLink(GamePage):
    """A page opened at a "#run=" link plays the run its code carries: the
    code the native game prints for a stored replay plays to its end on the
    page, with the time the native game verifies."""
    LANGUAGE = 'en-US'

    @staticmethod
    def native(replay, *args):
        return subprocess.run([os.path.join(NATIVE, 'zezad'), '--replay', replay, *args], cwd=NATIVE,
                              capture_output=True, text=True, env=dict(os.environ, SDL_AUDIODRIVER='dummy'),
                              check=True).stdout

    def game_state(self):
        return self.js('return window.Module && Module.calledRun ? Module._zezad_game_state() : 0')

    def run_result(self):
        return self.js('return window.Module && Module.runResult || null')

    def status(self):
        return self.js("return document.getElementById('status').textContent")

    def test_a_link_plays_its_run_to_the_end_with_its_time(self):
        replay = os.path.join(ROOT, 'tests', 'replays', 'level01.zrp')
        code = self.native(replay, '--code').strip()
        verified = re.search(r"level 1 \(the game's own levels\): (\S+)", self.native(replay, '--verify'))
        self.assertTrue(verified)
        self.driver.get(self.server.url + '#run=' + code)
        # The level itself plays, then the run ends as recorded, its time said.
        self.assertTrue(wait_for(lambda: self.game_state() == STATE_PLAYING, MENU_TIMEOUT, step=0.05),
                        f'state {self.game_state()}, page log {self.page_log()}')
        self.assertIsNone(self.run_result(), 'the run ended as soon as its level began')
        result = wait_for(self.run_result, MENU_TIMEOUT, step=0.1)
        self.assertTrue(result and result['played'], f'{result}, page log {self.page_log()}')
        self.assertEqual(result['text'], f'level 1: {verified.group(1)}\n')
        self.assertEqual(self.status(), f'The replay of the run has ended. level 1: {verified.group(1)}')
        # The times screen's "watch" opens a run at its last level: a run
        # started at its level plays whole.
        self.driver.get(self.server.url + '?watch#last-run=' + code)
        result = wait_for(self.run_result, MENU_TIMEOUT, step=0.1)
        self.assertEqual(result, {'played': True, 'text': f'level 1: {verified.group(1)}\n'})
        # A code cut short is refused, and the page says why.
        self.driver.get(self.server.url + '?cut#run=' + code[:len(code) // 2])
        result = wait_for(self.run_result, MENU_TIMEOUT, step=0.1)
        self.assertTrue(result and not result['played'], result)
        self.assertTrue(self.status().startswith('This run cannot be played: '), self.status())


class LocalServer(unittest.TestCase):
    def test_a_taken_port_gives_the_next_free_one(self):
        taken = socket.socket()
        taken.bind(('127.0.0.1', 0))
        taken.listen()
        port = taken.getsockname()[1]
        server = subprocess.Popen([sys.executable, os.path.join(ROOT, 'scripts', 'serve-web.py'), BUILD, str(port)],
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        try:
            line = server.stdout.readline()
            address = re.search(r'http://127\.0\.0\.1:(\d+)/', line)
            self.assertIsNotNone(address, repr(line))
            self.assertNotEqual(int(address.group(1)), port)
            with urllib.request.urlopen(address.group(0) + 'index.html', timeout=10) as reply:
                self.assertEqual(reply.status, 200)
        finally:
            server.terminate()
            server.wait()
            server.stdout.close()
            taken.close()


class RendererComparison(unittest.TestCase):
    def test_webgl_draws_what_opengl_draws(self):
        folder = draw_compare.scratch_folder()
        keep = False
        try:
            native = draw_compare.native_pictures(NATIVE, folder)
            cases = os.path.join(ROOT, 'tests', 'web', 'draw_cases')
            server = Server(BUILD, {'draw_cases.html': os.path.join(cases, 'page.html'),
                                    'zezad_draw_cases.js': os.path.join(BUILD, 'cmake', 'zezad_draw_cases.js'),
                                    'zezad_draw_cases.wasm': os.path.join(BUILD, 'cmake', 'zezad_draw_cases.wasm')})
            driver = chromium()
            try:
                web = draw_compare.web_pictures(driver, server.url + 'draw_cases.html')
            finally:
                quit_chromium(driver)
                server.close()
            self.assertEqual(sorted(web), sorted(native))
            for name in sorted(native):
                with self.subTest(case=name):
                    self.assertIsNotNone(web[name], 'not drawn in the browser')
                    share, shifted = draw_compare.difference(native[name], web[name])
                    print(f'{name}: {100 * share:.3f} % of the pixels differ by more than {draw_compare.NEAR}; '
                          f'{shifted} at most from a neighbour', file=sys.stderr)
                    try:
                        self.assertLessEqual(share, draw_compare.MAX_SHARE)
                        if name not in draw_compare.EDGE_CLAMP:
                            self.assertLessEqual(shifted, draw_compare.MAX_SHIFTED)
                    except AssertionError:
                        for side, picture in (('gl', native[name]), ('webgl', web[name])):
                            draw_compare.save_png(os.path.join(folder, f'{name}-{side}.png'), picture)
                        keep = True
                        raise
        finally:
            if keep:
                print(f'the pictures of the differing cases are in {folder}', file=sys.stderr)
            else:
                shutil.rmtree(folder, ignore_errors=True)


def report_sizes():
    """What a first visit in each language downloads, as the server sends it."""
    program = ['index.html.gz', 'zezad.js.gz', 'zezad.wasm.gz', 'sw.js.gz', 'manifest.webmanifest.gz', 'favicon.ico',
               'icon.svg.gz']
    for language in ('ru', 'en', 'uk', 'de'):
        names = program + [f'zezad-data-{language}.json.gz', f'zezad-data-{language}.bin.gz']
        total = sum(os.path.getsize(os.path.join(BUILD, n)) for n in names)
        print(f'download for the first start in {language}: {total} bytes', file=sys.stderr)


if __name__ == '__main__':
    report_sizes()
    unittest.main(argv=sys.argv[:1] + sys.argv[2:], verbosity=2)
