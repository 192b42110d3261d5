#!/usr/bin/env node
// The web build's costs in headless Chromium (the browser tests' own
// Playwright and server: run `npm ci` in tests/web first).
//
// Usage: node bench/web_bench.mjs [SITE]   (default build/web/site)
//
// - transfer: the program, its loaders and its asset packs that a first visit
//   fetches, gzipped at level 9 as a server that compresses would send them,
//   at a pixel ratio of 1 and of 2;
// - first frame: from the navigation to the first animation frame after the
//   menu has shown, a fresh browser (nothing cached) each time, median of five;
// - a still board: the CPU of the page's renderer process and of the GPU
//   process (where WebGL draws) as a share of one core, and the draw calls
//   the page made, while a block board stands still;
// - frame time: the main thread's time in each animation frame (the game's
//   steps and the draw calls it sends) while a busy scene runs in real time
//   for three seconds; the busiest scene's 95th percentile.
// Prints one line a figure; exits 1 when a target is missed.
import { readdirSync, readFileSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import path from 'node:path';
import { openBrowser } from '../tests/web/support/browser.mjs';
import { countDraws, drawsSoFar } from '../tests/web/support/draws.mjs';
import { Game } from '../tests/web/support/game.mjs';
import { serveSite } from '../tests/web/support/server.mjs';
import { siteFolder } from '../tests/web/support/site.mjs';

const site = process.argv[2] ? path.resolve(process.argv[2]) : siteFolder();
const clockTicks = 100; // USER_HZ: /proc/PID/stat counts CPU time in hundredths of a second
const failures = [];

function check(name, ok, text) {
    console.log(`${name.padEnd(40)} ${text}${ok ? '' : '   [MISSED]'}`);
    if (!ok) {
        failures.push(name);
    }
}

// What a first visit fetches to a 768 x 1280 window at a pixel ratio of 1
// and of 2 (the page loads the pictures at the one size that the frame's
// pixels on the screen ask for): every file asked
// for until the menu has shown and the service worker is ready, each gzipped
// at level 9 and counted as often as the server sent it.
async function transfer(server, scale) {
    const browser = await openBrowser({ scale });
    try {
        server.requests.length = 0;
        const game = await Game.open(browser.context, server.url);
        await game.page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
        let total = 0;
        const parts = [];
        const times = new Map();
        for (const asked of server.requests) {
            const name = asked.slice(new URL(server.url).pathname.length) || 'index.html';
            times.set(name, (times.get(name) ?? 0) + 1);
        }
        for (const [name, count] of times) {
            if (!/\.(wasm|js|data)$/.test(name)) {
                continue;
            }
            const raw = readFileSync(path.join(site, name));
            const packed = gzipSync(raw, { level: 9 }).length;
            total += packed * count;
            const twice = count > 1 ? ` (fetched ${count} times)` : '';
            parts.push(`${name} ${(raw.length / 1e6).toFixed(2)} MB -> ${(packed / 1e6).toFixed(2)}${twice}`);
        }
        check(`transfer at a pixel ratio of ${scale} (gzip -9)`, total < 3e6, `${(total / 1e6).toFixed(2)} MB [under 3 MB]: ${parts.join(', ')}`);
    } finally {
        await browser.close();
    }
}

async function withGame(server, run) {
    const browser = await openBrowser();
    try {
        await browser.context.addInitScript(countDraws);
        await browser.context.addInitScript(timeFrames);
        return await run(browser, await Game.open(browser.context, server.url));
    } finally {
        await browser.close();
    }
}

async function firstFrame(server) {
    const times = [];
    for (let i = 0; i < 5; ++i) {
        const browser = await openBrowser();
        try {
            const page = await browser.context.newPage();
            await page.goto(server.url, { waitUntil: 'commit' });
            await page.waitForFunction(() => window.tessellon?.ready, null, { timeout: 60000 });
            times.push(await page.evaluate(() => window.tessellon.ready.then(() => new Promise((done) => requestAnimationFrame(() => done(performance.now()))))));
        } finally {
            await browser.close();
        }
    }
    times.sort((a, b) => a - b);
    const median = times[2];
    check('first frame from navigation', median < 1500, `${median.toFixed(0)} ms, median of ${times.map((t) => t.toFixed(0)).join(', ')} [under 1500 ms]`);
}

// This browser's processes of a type (renderer, gpu-process): those started
// with our profile. Chromium rewrites a child's command line as one string.
function processesOf(profile, type) {
    const found = [];
    for (const pid of readdirSync('/proc').filter((n) => /^\d+$/.test(n))) {
        try {
            const line = readFileSync(`/proc/${pid}/cmdline`, 'utf8').replaceAll('\0', ' ');
            if (line.includes(profile) && line.includes(` --type=${type} `)) {
                found.push(Number(pid));
            }
        } catch {
            // gone
        }
    }
    return found;
}

function cpuSeconds(pids) {
    let ticks = 0;
    for (const pid of pids) {
        try {
            const fields = readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
            ticks += Number(fields[11]) + Number(fields[12]);
        } catch {
            // gone
        }
    }
    return ticks / clockTicks;
}

// The CPU of the page's renderer and GPU processes as a share of one core,
// and the draw calls the page made, over `seconds` of the real-time loop.
async function cpuShare(browser, game, seconds) {
    const renderers = processesOf(browser.profile, 'renderer');
    const gpu = processesOf(browser.profile, 'gpu-process');
    if (renderers.length === 0) {
        throw new Error('no renderer process of this browser found');
    }
    const before = [cpuSeconds(renderers), cpuSeconds(gpu), await drawsSoFar(game.page)];
    await game.page.waitForTimeout(seconds * 1000);
    const after = [cpuSeconds(renderers), cpuSeconds(gpu), await drawsSoFar(game.page)];
    return { renderer: (100 * (after[0] - before[0])) / seconds, gpu: (100 * (after[1] - before[1])) / seconds, draws: after[2] - before[2] };
}

async function stillBoard(server) {
    const seconds = 10;
    await withGame(server, async (browser, game) => {
        await game.release();
        await game.page.waitForTimeout(1000);
        const menu = await cpuShare(browser, game, seconds);
        console.log(`${'the menu (sparkles): renderer, GPU'.padEnd(40)} ${menu.renderer.toFixed(1)} %, ${menu.gpu.toFixed(1)} % of a core, ${menu.draws} draw calls in ${seconds} s`);
        await game.run(['set istutorial bool false', 'tap 384 970', 'frames 120']);
        await game.release();
        await game.page.waitForTimeout(2000);
        const still = await cpuShare(browser, game, seconds);
        check('still board: renderer process', still.renderer < 2 && still.draws === 0, `${still.renderer.toFixed(1)} % of a core, ${still.draws} draw calls in ${seconds} s [under 2 %, none]`);
        console.log(`${'still board: GPU process'.padEnd(40)} ${still.gpu.toFixed(1)} % of a core (the renderers: ${processesOf(browser.profile, 'renderer').length}, summed)`);
    });
}

// Times every animation-frame callback of the page: the game's frame (its
// steps, and the draw calls it sends to WebGL) on the main thread.
function timeFrames() {
    window.tessellonFrames = [];
    const request = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) =>
        request((time) => {
            const start = performance.now();
            callback(time);
            window.tessellonFrames.push(performance.now() - start);
        });
}

const scenes = [
    { name: 'the menu (its sparkles)', lines: [] },
    { name: 'a piece dragged over a Classic board', lines: ['set istutorial bool false', 'tap 384 970', 'frames 60'], drag: true },
    { name: 'Pop dealing its board', lines: ['tap 384 640', 'frames 1'] },
    { name: 'Jewel, a piece falling', lines: ['tap 384 310', 'frames 30'] },
];

async function frameTimes(server) {
    let busiest = null;
    for (const scene of scenes) {
        await withGame(server, async (browser, game) => {
            await game.run(scene.lines);
            await game.release();
            await game.page.evaluate(() => (window.tessellonFrames = []));
            const end = Date.now() + 3000;
            if (scene.drag) {
                const piece = await game.point(204, 220);
                await game.page.mouse.move(piece.x, piece.y);
                await game.page.mouse.down();
                for (let i = 0; Date.now() < end; ++i) {
                    await game.page.mouse.move(piece.x + (i % 40) * 10, piece.y - 300 - (i % 25) * 10);
                    await game.page.waitForTimeout(16);
                }
                await game.page.mouse.up();
            } else {
                await game.page.waitForTimeout(end - Date.now());
            }
            const frames = (await game.page.evaluate(() => window.tessellonFrames)).sort((a, b) => a - b);
            const mean = frames.reduce((a, b) => a + b, 0) / frames.length;
            const p95 = frames[Math.floor(frames.length * 0.95)];
            console.log(`${('frame time: ' + scene.name).padEnd(40)} ${mean.toFixed(2)} ms mean, ${p95.toFixed(2)} ms at the 95th percentile, ${frames.length} frames in 3 s`);
            if (!busiest || p95 > busiest.p95) {
                busiest = { ...scene, p95 };
            }
        });
    }
    check('frame time of the busiest scene', busiest.p95 < 1000 / 60, `${busiest.p95.toFixed(2)} ms at the 95th percentile (${busiest.name}) [within a 60 Hz frame, 16.7 ms]`);
}

const server = await serveSite(site);
try {
    await transfer(server, 1);
    await transfer(server, 2);
    await firstFrame(server);
    await stillBoard(server);
    await frameTimes(server);
} finally {
    await server.close();
}
process.exit(failures.length ? 1 : 0);
