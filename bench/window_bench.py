#!/usr/bin/env python3
"""The window's cost on the real loop, under a private Xvfb.

Usage: window_bench.py PATH/TO/tessellon [--before OTHER/tessellon]
                       [--only scenes,start,memory]   (needs Xvfb and xdotool)

Each scene is measured for a few seconds once it has settled: the CPU of the
game and of the X server together, as a share of one core, and the presents
a second the game logs (TESSELLON_PRESENT_LOG). The menu and a dragged piece
are also measured with every frame drawn in full (TESSELLON_REDRAW=full), the
way the game once drew, and compared as a ratio within the same run, beside
the same scenes with nothing drawn after the first frame (TESSELLON_REDRAW=none:
what the loop, the music and the input cost whatever a frame draws); both
at the design size (768 x 1280) and at the window a new player gets on a
1080-pixel screen (583 x 972), which must cost no more than the design size
(a scale of 1.1 allows for the noise of a shared machine). Then the
time from start to the first frame on screen (software, and with
--renderer gl), and the resident memory at the menu and after 1,000 scene
changes. Prints one line a figure; exits 1 when a target is missed.

The start is timed warm (the files in the page cache) and cold (the
program's, its libraries' and its assets' pages dropped from the cache
before each start with posix_fadvise, which needs no root and leaves the
rest of the machine's cache alone; pages another process has mapped, such
as the C library's, stay). The memory part also runs the headless game
through all seven modes again and again, home through the pause panel each
time, and reads its resident memory at the menu before and after. With
--before, the start and the memory are measured for both programs, start by
start in turn, so that a loaded machine weighs on both alike."""
import argparse, json, os, queue, re, subprocess, sys, tempfile, threading, time

ARGS = argparse.ArgumentParser()
ARGS.add_argument("binary")
ARGS.add_argument("--before", help="an earlier build to measure beside it")
ARGS.add_argument("--only", default="scenes,start,memory")
ARGS = ARGS.parse_args()
BIN = os.path.abspath(ARGS.binary)
PARTS = set(ARGS.only.split(","))
SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
HZ = os.sysconf("SC_CLK_TCK")
MEASURE = 6.0
failures = []


def cpu(pid):
    fields = open("/proc/%d/stat" % pid).read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / HZ


def rss_mb(pid):
    for line in open("/proc/%d/status" % pid):
        if line.startswith("VmRSS:"):
            return int(line.split()[1]) / 1024.0
    return 0.0


def check(name, ok, text):
    print("%-34s %s%s" % (name, text, "" if ok else "   [MISSED]"))
    if not ok:
        failures.append(name)


class Xvfb:
    def __enter__(self):
        # Two servers started at once on a shared machine can pick the same
        # display, and the later one exits: start again until ours stays up.
        for _ in range(10):
            r, w = os.pipe()
            self.proc = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0",
                                          "1000x1400x24", "-nolisten", "tcp"], pass_fds=[w],
                                         stderr=subprocess.DEVNULL)
            os.close(w)
            self.display = ":" + os.read(r, 16).decode().strip()
            os.close(r)
            time.sleep(0.3)
            if self.proc.poll() is None and self.display != ":":
                return self
            self.proc.wait()
        sys.exit("Xvfb would not start")

    def __exit__(self, *exc):
        self.proc.kill()
        self.proc.wait()


class Game:
    """The windowed game on the private display, its log read as it comes."""

    def __init__(self, x, data, extra_env=None, args=(), size=(768, 1280), binary=None):
        self.env = dict(os.environ, SDL_AUDIODRIVER="dummy", DISPLAY=x.display,
                        TESSELLON_PRESENT_LOG="1")
        self.env.pop("SDL_VIDEODRIVER", None)
        self.env.update(extra_env or {})
        self.x = x
        self.size = size
        self.log = tempfile.TemporaryFile(mode="w+")
        self.start = time.time()
        self.proc = subprocess.Popen([binary or BIN, "--window", "%dx%d" % size, "--data-dir", data, *args],
                                     env=self.env, stdout=subprocess.DEVNULL, stderr=self.log)
        self.wid = None

    def first_frame(self, timeout=10.0):
        """Seconds from the start of the process to its first frame on screen."""
        while time.time() - self.start < timeout:
            self.log.seek(0)
            if "I/present: at" in self.log.read():
                return time.time() - self.start
            time.sleep(0.002)
        return None

    def presents(self):
        self.log.seek(0)
        counts = re.findall(r"I/present: at ([0-9.]+) s: (\d+) presents", self.log.read())
        return (float(counts[-1][0]), int(counts[-1][1])) if counts else (0.0, 0)

    def window(self):
        end = time.time() + 20.0
        while not self.wid and time.time() < end:
            if self.proc.poll() is not None:
                self.log.seek(0)
                sys.exit("the game ended early: " + self.log.read())
            out = subprocess.run(["xdotool", "search", "--pid", str(self.proc.pid)],
                                 env=self.env, capture_output=True, text=True, timeout=20).stdout
            self.wid = out.split()[0] if out.split() else None
            time.sleep(0.1)
        return self.wid

    def xdo(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, timeout=20)

    def at(self, px, py):
        """A point given in pixels of a 768 x 1280 window, in this window's."""
        scale = self.size[0] / 768.0
        return str(int(px * scale)), str(int(py * scale))

    def click(self, px, py):
        self.xdo("mousemove", "--window", self.window(), *self.at(px, py), "click", "1")

    def key(self, name):
        self.xdo("key", "--window", self.window(), name)

    def measure(self, during=None):
        """CPU of game and X server (% of a core) and presents a second."""
        g0, x0, t0 = cpu(self.proc.pid), cpu(self.x.proc.pid), time.time()
        p0 = self.presents()
        if during:
            during(MEASURE)
        else:
            time.sleep(MEASURE)
        g1, x1, t1 = cpu(self.proc.pid), cpu(self.x.proc.pid), time.time()
        time.sleep(1.1)  # the next once-a-second line
        p1 = self.presents()
        rate = (p1[1] - p0[1]) / (p1[0] - p0[0]) if p1[0] > p0[0] else 0.0
        return 100.0 * ((g1 - g0) + (x1 - x0)) / (t1 - t0), rate

    def close(self):
        self.proc.kill()
        self.proc.wait()


def fresh_data():
    data = tempfile.mkdtemp(prefix="tessellon-window-bench-")
    # The first block game shows the tutorial (it moves) and each mode's first
    # game its rules card (a drag would only dismiss it): use them up headless.
    seen = "set istutorial bool false\n" + "".join("set rules%d bool true\n" % m for m in range(7))
    subprocess.run([BIN, "--script", "-", "--data-dir", data], input=seen,
                   text=True, env=dict(os.environ, SDL_VIDEODRIVER="offscreen"),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
    return data


# Window pixels of a 768 x 1280 window: y counts down from the top.
ICON_MODE0 = (384, 310)
ICON_MODE2 = (384, 530)
TRAY_PIECE = (204, 1060)


def drag(game):
    # One xdotool for the whole drag: a process a move would have the X
    # server accept a connection 60 times a second, which costs it more than
    # the drag's own drawing.
    def run(seconds):
        moves = []
        for step in range(1, int(seconds * 60) + 1):
            x = 204 + (step % 40) * 6
            y = 1000 - (step % 40) * 12
            moves += ["mousemove", "--window", game.window(), *game.at(x, y), "sleep", "%.4f" % (1 / 60)]
        game.xdo("mousemove", "--window", game.window(), *game.at(*TRAY_PIECE), "mousedown", "1",
                 *moves, "mouseup", "1")
    return run


def scenes(x, redraw=None, size=(768, 1280)):
    """redraw: None for the game's own drawing, or TESSELLON_REDRAW's value."""
    env = {"TESSELLON_REDRAW": redraw} if redraw else {}
    out = {}
    # One deal for every run, so the dragged piece is the same in each.
    game = Game(x, fresh_data(), env, args=("--seed", "7"), size=size)
    try:
        game.first_frame()
        time.sleep(2.0)
        out["menu"] = game.measure()
        game.click(*ICON_MODE0)
        time.sleep(4.0)  # the deal and the tray's slide-in
        out["board"] = game.measure()
        out["drag"] = game.measure(drag(game))
        time.sleep(2.0)
        game.key("Escape")
        time.sleep(2.0)
        out["pause"] = game.measure()
    finally:
        game.close()
    return out


def game_over(x):
    game = Game(x, fresh_data())
    try:
        game.first_frame()
        time.sleep(1.0)
        game.click(*ICON_MODE2)
        time.sleep(66.0)  # the sixty seconds run out, the panel settles
        return game.measure()
    finally:
        game.close()


def program_files(binary):
    """The program, its shared libraries and its assets: what a cold start reads."""
    files = [binary]
    out = subprocess.run(["ldd", binary], capture_output=True, text=True).stdout
    files += re.findall(r"=> (/\S+)", out)
    # The assets beside the build measured (an earlier build's copy may
    # stand elsewhere and use them) and the source tree's resources.
    roots = {os.path.join(os.path.dirname(b), "assets") for b in (binary, BIN)}
    for root in sorted(roots) + [os.path.join(SOURCE, "resources")]:
        for folder, _, names in os.walk(root):
            files += [os.path.join(folder, name) for name in names]
    return files


def evict(files):
    for name in files:
        try:
            fd = os.open(name, os.O_RDONLY)
        except OSError:
            continue
        os.posix_fadvise(fd, 0, 0, os.POSIX_FADV_DONTNEED)
        os.close(fd)


def first_frames(x, binaries, args=(), runs=7, cold=False):
    """Median ms from start to the first frame on screen, per binary, the
    binaries' starts taken in turn."""
    files = {b: program_files(b) for b in binaries} if cold else {}
    times = {b: [] for b in binaries}
    for _ in range(runs):
        for b in binaries:
            data = fresh_data()
            if cold:
                evict(files[b])
            game = Game(x, data, args=args, binary=b)
            t = game.first_frame()
            game.close()
            if t is not None:
                times[b].append(t * 1000.0)
    return {b: sorted(t)[len(t) // 2] if t else float("inf") for b, t in times.items()}


class Headless:
    """The headless game on a script fed line by line, its output read as it comes."""

    def __init__(self, binary):
        data = tempfile.mkdtemp(prefix="tessellon-window-bench-")
        self.proc = subprocess.Popen([binary, "--script", "-", "--data-dir", data],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True,
                                     env=dict(os.environ, SDL_VIDEODRIVER="offscreen"))
        self.replies = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        # Every line is read, so the game never waits on a full pipe; only
        # dumps and the marker's replies are kept.
        for line in self.proc.stdout:
            if line.startswith('{"frame"') or "window-bench-marker" in line:
                self.replies.put(line)

    def send(self, text):
        """Sends lines and waits until the game has run them."""
        self.proc.stdin.write(text + "store window-bench-marker\n")
        self.proc.stdin.flush()
        self.replies.get(timeout=600)

    def dump(self):
        self.proc.stdin.write("dump\n")
        self.proc.stdin.flush()
        return json.loads(self.replies.get(timeout=60))

    def rss(self):
        return rss_mb(self.proc.pid)

    def close(self):
        self.proc.stdin.close()
        self.proc.wait()


def scene_changes(binary, count=5000):
    """RSS (MB) of a run at the menu, then after `count` scene changes."""
    game = Headless(binary)
    game.send("set istutorial bool false\nframes 60\n")
    before = game.rss()
    for _ in range(count // 100):
        game.send("".join("tap 384 970\nframes 2\nkey\nframes 40\ntap 692 180\nframes 2\nevents\n"
                          for _ in range(50)))
    after = game.rss()
    game.close()
    return before, after


def mode_trips(binary, rounds=210, modes=7):
    """RSS (MB) at the menu, then after going through every mode `rounds`
    times (opened as the menu opens it, home through the pause panel)."""
    game = Headless(binary)
    game.send("set istutorial bool false\nframes 60\n")
    before = game.rss()
    pause = {}
    for mode in range(modes):
        game.send("open %d\nframes 40\n" % mode)
        at = game.dump()["state"]["itemPause"]["position"]
        pause[mode] = "%g %g" % (at[0], at[1])
        game.send("tap %s\nframes 20\ntap 518 180\nframes 40\nevents\n" % pause[mode])
    trip = "".join("open %d\nframes 40\ntap %s\nframes 20\ntap 518 180\nframes 40\nevents\n"
                   % (mode, pause[mode]) for mode in range(modes))
    for _ in range(rounds - 1):
        game.send(trip)
    layer = game.dump()["layer"]
    after = game.rss()
    game.close()
    return before, after, layer


def menu_rss(x, binary):
    game = Game(x, fresh_data(), binary=binary)
    game.first_frame()
    time.sleep(2.0)
    if game.proc.poll() is not None:
        game.log.seek(0)
        sys.exit("the game ended early: " + game.log.read())
    rss = rss_mb(game.proc.pid)
    game.close()
    return rss


DEFAULT_WINDOW = (583, 972)


def scene_figures(x):
    frugal = scenes(x)
    full = scenes(x, "full")
    floor = scenes(x, "none")
    frugal_default = scenes(x, None, DEFAULT_WINDOW)
    full_default = scenes(x, "full", DEFAULT_WINDOW)
    floor_default = scenes(x, "none", DEFAULT_WINDOW)
    for name, label in (("board", "still block board"), ("pause", "pause panel")):
        c, p = frugal[name]
        check(label, c <= 1.0 and p == 0, "%.2f %% of a core, %.1f presents/s" % (c, p))
    for name, label, share in (("menu", "menu", 0.08), ("drag", "dragging a piece", 0.12)):
        for ours, whole, bare, where in ((frugal, full, floor, ""),
                                         (frugal_default, full_default, floor_default, ", 583 x 972")):
            c, p = ours[name]
            fc, fp = whole[name]
            bc = bare[name][0]
            check(label + where, c <= share * fc,
                  "%.1f %% of a core, %.0f presents/s; drawn in full %.1f %%, %.0f/s (ratio %.2f); "
                  "nothing drawn after the first frame %.1f %% (%.2f)"
                  % (c, p, fc, fp, c / fc if fc else 0, bc, bc / fc if fc else 0))
    for name, label in (("menu", "menu"), ("drag", "dragging a piece"), ("board", "still block board")):
        c, p = frugal_default[name]
        dc, dp = frugal[name]
        per, dper = c / max(p, 1.0), dc / max(dp, 1.0)
        check(label + " at 583 x 972", p == 0 and c <= 1.0 or per <= 1.1 * dper,
              "%.2f %% of a core, %.0f presents/s (%.3f %% a present; %.3f %% at 768 x 1280)"
              % (c, p, per, dper))
    over = game_over(x)
    check("game-over panel", over[0] <= 1.0 and over[1] == 0,
          "%.2f %% of a core, %.1f presents/s" % over)


def start_figures(x, binaries):
    warm = first_frames(x, binaries)
    cold = first_frames(x, binaries, cold=True)
    gl = first_frames(x, [BIN], ("--renderer", "gl"))[BIN]
    for b in binaries[:-1]:
        print("%-34s %.0f ms warm, %.0f ms cold (%s)" % ("first frame before", warm[b], cold[b], b))
    check("first frame", warm[BIN] <= 80.0 and cold[BIN] <= 113.0 and warm[BIN] < gl,
          "%.0f ms warm, %.0f ms cold; with --renderer gl %.0f ms warm" % (warm[BIN], cold[BIN], gl))


def memory_figures(x, binaries):
    for b in binaries:
        last = b == BIN
        window = menu_rss(x, b)
        before, after = scene_changes(b)
        trips = mode_trips(b)
        suffix = "" if last else " before"
        print("%-34s %.1f MB in the window; headless %.1f MB, after 5,000 scene changes %.1f MB; "
              "%.1f MB, after every mode 210 times %.1f MB (at %s)%s"
              % ("memory at the menu" + suffix, window, before, after, trips[0], trips[1], trips[2],
                 "" if last else " (%s)" % b))
        if last:
            check("memory at the menu", window <= 40.0 and trips[1] <= 40.0,
                  "%.1f MB in the window, %.1f MB after every mode 210 times" % (window, trips[1]))
            check("memory across scene changes", after <= max(40.0, before * 1.1),
                  "%.1f -> %.1f MB" % (before, after))


with Xvfb() as x:
    binaries = ([os.path.abspath(ARGS.before)] if ARGS.before else []) + [BIN]
    if "scenes" in PARTS:
        scene_figures(x)
    if "start" in PARTS:
        start_figures(x, binaries)
    if "memory" in PARTS:
        memory_figures(x, binaries)
sys.exit(1 if failures else 0)
