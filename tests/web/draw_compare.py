"""The renderer comparison: the cases of tests/web/draw_cases drawn by the
native build through OpenGL 1.1 (offscreen) and by the browser build through
WebGL (headless Chromium), held against each other pixel by pixel."""
import base64
import os
import subprocess
import tempfile

from browser import wait_for

WIDTH, HEIGHT = 800, 600
# The tolerance. The two rasterisers round texture coordinates, filter weights
# and colours a little differently: flat colours and filtered pictures by a
# step or two, and the nearest texel of a pixel on a texel's border can be its
# neighbour. So: at most MAX_SHARE of the pixels differ by more than NEAR in a
# colour channel, and each of those is within MAX_SHIFTED of some pixel at most
# one pixel away in the other picture (the heads-up display's digits, drawn
# with their nearest texels at a size that is no whole multiple, reach 75:
# a texel's border falls a pixel apart). WebGL also clamps a smoothly filtered
# picture to its edge texels where OpenGL 1.1 blends with a black border; in
# the cases named in EDGE_CLAMP, a scaled opaque picture shows that on its
# outermost pixels, which only the share bounds.
NEAR = 2
MAX_SHARE = 0.005
MAX_SHIFTED = 80
EDGE_CLAMP = {'steps-smooth'}


def native_pictures(native_build, folder):
    """Runs the native draw_cases in its build folder (where Data/ is) and
    returns {name: RGBA bytes}."""
    env = dict(os.environ, SDL_VIDEODRIVER='offscreen', SDL_AUDIODRIVER='dummy')
    subprocess.run([os.path.join(native_build, 'draw_cases'), folder], cwd=native_build, env=env,
                   check=True, timeout=300)
    pictures = {}
    for name in sorted(os.listdir(folder)):
        if name.endswith('.rgba'):
            with open(os.path.join(folder, name), 'rb') as f:
                pictures[name[:-5]] = f.read()
    return pictures


FETCH_CASE = '''
var p = Module._zezad_draw_case(arguments[0]);
if (!p) return null;
var bytes = HEAPU8.subarray(p, p + 800 * 600 * 4), text = '';
for (var at = 0; at < bytes.length; at += 0x8000)
  text += String.fromCharCode.apply(null, bytes.subarray(at, at + 0x8000));
return btoa(text);
'''


def web_pictures(driver, url):
    """Opens the cases' page and returns {name: RGBA bytes} drawn by WebGL."""
    driver.get(url)
    # The program starts while the data still arrive; the play frames need them all.
    ready = wait_for(lambda: driver.execute_script(
        'return !!(window.Module && Module.drawCasesReady && Module.dataMs)'), 120)
    if not ready:
        raise AssertionError('the drawing cases page did not start: '
                             + str([e['message'] for e in driver.get_log('browser')][-10:]))
    count = driver.execute_script('return Module._zezad_draw_case_count()')
    pictures = {}
    for i in range(count):
        name = driver.execute_script('return UTF8ToString(Module._zezad_draw_case_name(arguments[0]))', i)
        encoded = driver.execute_script(FETCH_CASE, i)
        pictures[name] = base64.b64decode(encoded) if encoded else None
    return pictures


def _channel_gap(a, i, b, j):
    return max(abs(a[i] - b[j]), abs(a[i + 1] - b[j + 1]), abs(a[i + 2] - b[j + 2]))


def _nearest_gap(a, b, x, y):
    """How far pixel (x, y) of a is from the closest of the 3x3 pixels
    around it in b."""
    i = (y * WIDTH + x) * 4
    return min(_channel_gap(a, i, b, (yy * WIDTH + xx) * 4)
               for yy in range(max(0, y - 1), min(HEIGHT, y + 2))
               for xx in range(max(0, x - 1), min(WIDTH, x + 2)))


def difference(a, b):
    """(share of pixels differing by more than NEAR in red, green or blue;
    the largest difference of such a pixel from its closest neighbour in the
    other picture, either way). Alpha is left out: the page's canvas has
    none."""
    over = 0
    shifted = 0
    for i in range(0, WIDTH * HEIGHT * 4, 4):
        if a[i:i + 3] == b[i:i + 3] or _channel_gap(a, i, b, i) <= NEAR:
            continue
        over += 1
        x, y = (i // 4) % WIDTH, (i // 4) // WIDTH
        shifted = max(shifted, _nearest_gap(a, b, x, y), _nearest_gap(b, a, x, y))
    return over / (WIDTH * HEIGHT), shifted


def save_png(path, rgba):
    """Writes an RGBA picture with rows from the bottom as an opaque PNG, for
    looking at a failed case."""
    import struct
    import zlib
    rows = b''.join(b'\0' + bytes(rgba[(HEIGHT - 1 - y) * WIDTH * 4:(HEIGHT - y) * WIDTH * 4])
                    for y in range(HEIGHT))

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
    header = struct.pack('>IIBBBBB', WIDTH, HEIGHT, 8, 6, 0, 0, 0)
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(rows))
                + chunk(b'IEND', b''))


def scratch_folder():
    return tempfile.mkdtemp(prefix='zezad-draw-cases-')
