#!/usr/bin/env python3
"""The browser build in headless Chromium: the main menu appears, a click on
the game item starts the training, the arrow keys move the heroine, and a
saved option survives a reload of the page. The WebGL drawing is held against
the native OpenGL 1.1 drawing of the same cases (draw_compare.py).

usage: web_test.py [BUILD_WEB_DIR]   (build-web/ of the repository by default)
Prints the download size and the time to an interactive menu.
"""
import os
import shutil
import sys
import time
import unittest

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
# Loading on a machine shared with other builds takes far longer than the
# figure asked of an idle one; this only bounds a hung page.
MENU_TIMEOUT = 120


class GamePage(unittest.TestCase):
    """The game's page in a Chromium window of WINDOW pixels."""
    WINDOW = (1024, 768)

    @classmethod
    def setUpClass(cls):
        cls.server = Server(BUILD)
        cls.driver = chromium(*cls.WINDOW)

    @classmethod
    def tearDownClass(cls):
        quit_chromium(cls.driver)
        cls.server.close()

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def state(self):
        return self.js('return window.Module && Module.calledRun ? '
                       '[Module._zezad_game_state(), Module._zezad_loading()] : null')

    def open_menu(self):
        """Loads the page and waits until the main menu takes clicks (loaded,
        the fade into it over); returns the seconds that took."""
        started = time.monotonic()
        self.driver.get(self.server.url)
        ready = lambda: self.js('return window.Module && Module.calledRun ? Module._zezad_menu_ready() : 0')
        menu = wait_for(ready, MENU_TIMEOUT, step=0.02)
        self.assertTrue(menu, f'no main menu; state {self.state()}, page log {self.page_log()}')
        return time.monotonic() - started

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

    def saved_text(self):
        return self.js("try { return Module.FS.readFile('/zezad/game_save.sav', {encoding: 'utf8'}); }"
                       " catch (e) { return null; }")



class BrowserGame(GamePage):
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
    program = ['index.html', 'zezad.js.gz', 'zezad.wasm.gz', 'sw.js', 'manifest.webmanifest', 'favicon.ico']
    for language in ('ru', 'en'):
        names = program + [f'zezad-data-{language}.json', f'zezad-data-{language}.bin.gz']
        total = sum(os.path.getsize(os.path.join(BUILD, n)) for n in names)
        print(f'download for the first start in {language}: {total} bytes', file=sys.stderr)


if __name__ == '__main__':
    report_sizes()
    unittest.main(argv=sys.argv[:1] + sys.argv[2:], verbosity=2)
