#!/usr/bin/env node
// The web build's costs in headless Chromium (the browser tests' own
// Playwright and server: run `npm ci` in tests/web first).
//
// Usage: node bench/web_bench.mjs [SITE]   (default build/web/site)
//
// - transfer: the program, its loader and its asset pack gzipped at level 9,
//   as a server that compresses would send them;
// - first frame: from the navigation to the first animation frame after the
//   menu has shown, a fresh browser (nothing cached) each time, median of five;
// - a still board: the CPU of the page's renderer process and of the GPU
//   process (where WebGL draws) as a share of one core, and the draw calls
//   the page made, while a block board stands still;
// - frame time: each scene stepped 300 frames through the driver (update and
//   draw), the busiest scene's milliseconds a frame.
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

function transfer() {
    let total = 0;
    const parts = [];
    for (const name of readdirSync(site).filter((n) => /\.(wasm|js|data)$/.test(n))) {
        const raw = readFileSync(path.join(site, name));
        const packed = gzipSync(raw, { level: 9 }).length;
        total += packed;
        parts.push(`${name} ${(raw.length / 1e6).toFixed(2)} MB -> ${(packed / 1e6).toFixed(2)}`);
    }
    check('transfer (gzip -9 of wasm + js + data)', total < 3e6, `${(total / 1e6).toFixed(2)} MB [under 3 MB]: ${parts.join(', ')}`);
}

async function withGame(server, run) {
    const browser = await openBrowser();
    try {
        await browser.context.addInitScript(countDraws);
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

function processesOf(profile, type) {
    const found = [];
    for (const pid of readdirSync('/proc').filter((n) => /^\d+$/.test(n))) {
        try {
            const args = readFileSync(`/proc/${pid}/cmdline`, 'utf8').split('\0');
            if (args.some((a) => a.includes(profile)) && args.includes(`--type=${type}`)) {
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

async function stillBoard(server) {
    await withGame(server, async (browser, game) => {
        await game.run(['set istutorial bool false', 'tap 384 970', 'frames 120']);
        await game.release();
        await game.page.waitForTimeout(2000);
        const profile = browser.profile;
        const renderers = processesOf(profile, 'renderer');
        const gpu = processesOf(profile, 'gpu-process');
        const seconds = 10;
        const before = [cpuSeconds(renderers), cpuSeconds(gpu), await drawsSoFar(game.page)];
        await game.page.waitForTimeout(seconds * 1000);
        const after = [cpuSeconds(renderers), cpuSeconds(gpu), await drawsSoFar(game.page)];
        const share = (i) => (100 * (after[i] - before[i])) / seconds;
        const draws = after[2] - before[2];
        check('still board: renderer process', share(0) < 2 && draws === 0, `${share(0).toFixed(1)} % of a core, ${draws} draw calls in ${seconds} s [under 2 %, none]`);
        console.log(`${'still board: GPU process'.padEnd(40)} ${share(1).toFixed(1)} % of a core`);
    });
}

const scenes = [
    { name: 'the menu (its sparkles)', lines: [] },
    { name: 'a Classic board', lines: ['set istutorial bool false', 'tap 384 970', 'frames 60'] },
    { name: 'a piece dragged over a Classic board', lines: ['set istutorial bool false', 'tap 384 970', 'frames 60', 'down 204 220'], drag: true },
    { name: 'Pop dealing its board', lines: ['tap 384 640', 'frames 30'] },
    { name: 'Jewel, a piece falling', lines: ['tap 384 310', 'frames 30'] },
];

async function frameTimes(server) {
    let busiest = null;
    for (const scene of scenes) {
        await withGame(server, async (browser, game) => {
            await game.run(scene.lines);
            const ms = await game.page.evaluate(async (drag) => {
                const start = performance.now();
                for (let i = 0; i < 300; ++i) {
                    if (drag) {
                        window.tessellon.drive(`move ${204 + (i % 100) * 3} ${220 + (i % 100) * 5}`);
                    }
                    window.tessellon.drive('frames 1');
                }
                return (performance.now() - start) / 300;
            }, Boolean(scene.drag));
            console.log(`${('frame time: ' + scene.name).padEnd(40)} ${ms.toFixed(2)} ms`);
            if (!busiest || ms > busiest.ms) {
                busiest = { ...scene, ms };
            }
        });
    }
    check('frame time of the busiest scene', busiest.ms < 1000 / 60, `${busiest.ms.toFixed(2)} ms (${busiest.name}) [within a 60 Hz frame, 16.7 ms]`);
}

const server = await serveSite(site);
try {
    transfer();
    await firstFrame(server);
    await stillBoard(server);
    await frameTimes(server);
} finally {
    await server.close();
}
process.exit(failures.length ? 1 : 0);
