#!/usr/bin/env python3
"""Figures of the browser build, for docs/benchmarks.md; run by hand, not in
CI. Pin it to two cores, since Chromium and everything it starts inherit the
pinning:

    taskset -c 0,1 /usr/bin/python3 -B tests/web/web_bench.py [BUILD_WEB_DIR] [RUNS]

Prints, for each language, the bytes of a first visit as they crossed the
network (every response of the page's load, headers left out), and as the
server sent them once the service worker has kept the whole game; the seconds
from opening the page to a main menu that takes clicks, on the local server
and with Chromium's network throttled to 50 and 10 Mbit/s (median of RUNS
fresh first visits, 5 by default), with the median time of each step on the
way (STEPS); the share of a core Chromium spends, all its processes
together, over 10 s on the main menu and on the pause menu; the display
frames a second on the main menu, in the training, on level 1 and on level 30
(continued from a save whose third chapter stands at it); and the memory of
the tab (the program's heap, the page's JavaScript heap, and the resident
memory of all Chromium's processes).
"""
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Server, chromium, quit_chromium, wait_for  # noqa: E402

from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUILD = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else os.path.join(ROOT, 'build-web')
RUNS = int(sys.argv[2]) if len(sys.argv) > 2 else 5
MBIT = 1e6 / 8
LANGUAGES = os.environ.get('ZEZAD_BENCH_LANGUAGES', 'ru en').split()


# The steps of a first visit, in the page's own clock (milliseconds from the
# page being opened): a script the page runs before its own notes when each
# step is first seen, looking every few milliseconds and at every display
# frame; the program's start is the page's own mark, the files' arrival the
# browser's resource timing.
STEPS = [
    ('main', 'the program starts (its runtime ready, the saves back)'),
    ('shown', 'the game\'s loading screen up'),
    ('wasm', 'zezad.wasm arrived'),
    ('package', 'the data package arrived'),
    ('data', 'the data unpacked'),
    ('loaded', 'the loading done'),
    ('menu', 'the menu shown'),
    ('clicks', 'the menu takes clicks (fade under 0.3)'),
    ('ready', 'the fade over'),
    ('pictures', 'every picture loaded: play can start'),
]
WATCH_STEPS = """
(function() {
  var seen = window.zezadSteps = {};
  function note(name, now) { if (!(name in seen) && now) seen[name] = performance.now(); }
  function look() {
    var m = window.Module;
    if (!m || ('pictures' in seen && 'data' in seen)) return;
    note('shown', m.gameShown);
    note('data', m.dataMs !== undefined);
    if (!m.calledRun) return;
    var loaded = !m._zezad_loading(), menu = m._zezad_game_state() === 1;
    note('loaded', loaded);
    note('menu', loaded && menu);
    note('clicks', loaded && menu && m._zezad_fade() < 0.3);
    note('ready', m._zezad_menu_ready());
    note('pictures', 'ready' in seen && !m._zezad_play_pictures_pending());
  }
  setInterval(look, 4);
  (function frame() { look(); requestAnimationFrame(frame); })();
})();
"""
FILE_STEPS = """
var steps = Object.assign({}, window.zezadSteps);
performance.getEntriesByType('resource').forEach(function(e) {
  if (/zezad\\.wasm$/.test(e.name)) steps.wasm = e.responseEnd;
  if (/\\.bin\\.gz$/.test(e.name)) steps.package = e.responseEnd;
});
performance.getEntriesByName('zezad-main').forEach(function(e) { steps.main = e.startTime; });
return steps;
"""


# The worker's cache holds the program and the language's data package.
KEPT = """
var language = arguments[0];
return caches.keys().then(function(names) {
  return Promise.all(names.map(function(name) { return caches.open(name).then(function(c) { return c.keys(); }); }));
}).then(function(lists) {
  return lists.some(function(keys) {
    var paths = keys.map(function(k) { return new URL(k.url).pathname; });
    return paths.indexOf('/zezad.wasm') >= 0 && paths.indexOf('/zezad-data-' + language + '.bin.gz') >= 0;
  });
});
"""
FRAMES = """
var done = arguments[arguments.length - 1], count = 0, start = performance.now();
(function frame() {
  if (performance.now() - start >= 3000) { done(count * 1000 / (performance.now() - start)); return; }
  ++count;
  requestAnimationFrame(frame);
})();
"""


def resident_mb(pids):
    total = 0
    for pid in pids:
        try:
            with open(f'/proc/{pid}/statm') as f:
                total += int(f.read().split()[1]) * os.sysconf('SC_PAGE_SIZE')
        except OSError:
            pass
    return total / 2**20


def menu_ready(driver):
    return driver.execute_script('return window.Module && Module.calledRun ? Module._zezad_menu_ready() : 0')


def first_visit(server, language, throttle=None):
    """Seconds to a clickable main menu, bytes sent and the steps' times (in
    seconds), in a fresh profile."""
    driver = chromium()
    first_answer = len(server.sent)
    try:
        driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': WATCH_STEPS})
        if throttle:
            driver.execute_cdp_cmd('Network.enable', {})
            driver.execute_cdp_cmd('Network.emulateNetworkConditions', {
                'offline': False, 'latency': 20, 'downloadThroughput': throttle, 'uploadThroughput': throttle / 5})
        started = time.monotonic()
        driver.get(f'{server.url}?lang={language}')
        if not wait_for(lambda: menu_ready(driver), 120, step=0.02):
            raise RuntimeError('no main menu')
        seconds = time.monotonic() - started
        # The play's pictures and the sounds may still be on their way.
        if not wait_for(lambda: driver.execute_script('return Module.dataDone && "pictures" in zezadSteps'), 120,
                        step=0.05):
            raise RuntimeError('the data never all arrived and loaded')
        sent = driver.execute_script("""
            var entries = performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'));
            return entries.reduce(function(sum, e) { return sum + e.encodedBodySize; }, 0);""")
        steps = {name: ms / 1000 for name, ms in driver.execute_script(FILE_STEPS).items()}
        if not wait_for(lambda: driver.execute_script(KEPT, language), 60, step=0.2):
            raise RuntimeError('the worker never kept the whole game')
        return seconds, (sent, sum(server.sent[first_answer:])), steps
    finally:
        quit_chromium(driver)


def descendants(pid):
    children = {}
    for name in os.listdir('/proc'):
        if name.isdigit():
            try:
                with open(f'/proc/{name}/stat') as f:
                    fields = f.read().rsplit(')', 1)[1].split()
                children.setdefault(int(fields[1]), []).append(int(name))
            except OSError:
                pass
    found, todo = [], [pid]
    while todo:
        p = todo.pop()
        found.append(p)
        todo.extend(children.get(p, []))
    return found


def cpu_seconds(pids):
    total = 0
    for pid in pids:
        try:
            with open(f'/proc/{pid}/stat') as f:
                fields = f.read().rsplit(')', 1)[1].split()
            total += int(fields[11]) + int(fields[12])
        except OSError:
            pass
    return total / os.sysconf('SC_CLK_TCK')


def idle_share(driver, seconds=10):
    pids = descendants(driver.service.process.pid)
    before, started = cpu_seconds(pids), time.monotonic()
    time.sleep(seconds)
    return (cpu_seconds(pids) - before) / (time.monotonic() - started)


def idle_menus(server):
    driver = chromium()
    try:
        driver.get(server.url)
        wait_for(lambda: menu_ready(driver), 120)
        time.sleep(2)
        main = idle_share(driver)
        menu_fps = driver.execute_async_script(FRAMES)
        canvas = driver.find_element(By.ID, 'canvas')
        size = canvas.size
        ActionChains(driver).move_to_element_with_offset(
            canvas, 700 * size['width'] / 800 - size['width'] / 2,
            375 * size['height'] / 600 - size['height'] / 2).click().perform()
        time.sleep(5)
        play_fps = driver.execute_async_script(FRAMES)
        memory = driver.execute_script('return [Module.HEAP8.length, performance.memory.usedJSHeapSize]')
        memory = [m / 2**20 for m in memory] + [resident_mb(descendants(driver.service.process.pid))]
        ActionChains(driver).send_keys(Keys.ESCAPE).perform()
        time.sleep(2)
        if driver.execute_script('return Module._zezad_game_state()') != 16:
            raise RuntimeError('no pause menu')
        return main, idle_share(driver), menu_fps, play_fps, memory
    finally:
        quit_chromium(driver)


# Training done, the third chapter to be continued at level 30 with nine
# charges.
SAVE_AT_LEVEL_30 = '1 1 0.6 1 0 0 0 0 0 0 0 0 0 0 0 0 3 0 0 0 30 9 '


def click(driver, x, y):
    canvas = driver.find_element(By.ID, 'canvas')
    size = canvas.size
    ActionChains(driver).move_to_element_with_offset(
        canvas, x * size['width'] / 800 - size['width'] / 2, y * size['height'] / 600 - size['height'] / 2).click().perform()


def fps_in_level(driver):
    if not wait_for(lambda: driver.execute_script('return Module._zezad_game_state()') == 14, 60):
        raise RuntimeError('no level')
    time.sleep(5)
    return driver.execute_async_script(FRAMES)


def level_fps(server):
    """The display frames a second on level 1 and on level 30."""
    driver = chromium()
    try:
        driver.get(server.url)
        wait_for(lambda: menu_ready(driver), 120)
        stored = driver.execute_script('return Module.savesStored')
        driver.execute_script("Module.FS.writeFile('/zezad/game_save.sav', arguments[0])", SAVE_AT_LEVEL_30)
        wait_for(lambda: driver.execute_script('return Module.savesStored') > stored, 10)
        driver.get(server.url)
        wait_for(lambda: menu_ready(driver), 120)
        click(driver, 700, 375)
        time.sleep(1)
        click(driver, 400, 270)
        first = fps_in_level(driver)
        ActionChains(driver).send_keys(Keys.ESCAPE).perform()
        time.sleep(1)
        click(driver, 400, 410)
        time.sleep(1)
        click(driver, 400, 290)
        wait_for(lambda: menu_ready(driver), 30)
        click(driver, 700, 375)
        time.sleep(1)
        click(driver, 400, 375)
        time.sleep(1)
        click(driver, 375, 310)
        return first, fps_in_level(driver)
    finally:
        quit_chromium(driver)


def main():
    print(f'load average {os.getloadavg()[0]:.1f}; cores {sorted(os.sched_getaffinity(0))}')
    server = Server(BUILD)
    try:
        for language in LANGUAGES:
            for name, throttle in (('local server', None), ('50 Mbit/s', 50 * MBIT), ('10 Mbit/s', 10 * MBIT)):
                runs = [first_visit(server, language, throttle) for _ in range(RUNS)]
                seconds = statistics.median(r[0] for r in runs)
                print(f'{language}, {name}: menu takes clicks after {seconds:.2f} s '
                      f'(runs {", ".join(f"{r[0]:.2f}" for r in runs)}); {runs[0][1][0]} bytes to the page, '
                      f'{runs[0][1][1]} sent with the worker\'s')
                for step, words in STEPS:
                    times = [r[2][step] for r in runs if step in r[2]]
                    if times:
                        print(f'    {statistics.median(times):5.2f} s  {words} '
                              f'({", ".join(f"{t:.2f}" for t in times)})')
        main_menu, pause_menu, menu_fps, play_fps, memory = idle_menus(server)
        print(f'idle: main menu {100 * main_menu:.0f} % of a core, pause menu {100 * pause_menu:.0f} %')
        first, last = level_fps(server)
        print(f'frames a second: main menu {menu_fps:.0f}, training {play_fps:.0f}, level 1 {first:.0f}, '
              f'level 30 {last:.0f}')
        print(f'memory in the training: program heap {memory[0]:.0f} MB, JavaScript heap {memory[1]:.0f} MB, '
              f'Chromium resident {memory[2]:.0f} MB')
    finally:
        server.close()
    print(f'load average {os.getloadavg()[0]:.1f}')


if __name__ == '__main__':
    main()
