// Every kept replay, played in the page, arrives where the desktop build's
// `--replay --headless` arrives: the same verdict, and at every input the
// same scene, state and events (what the digests are made of).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { parseLines, replay } from './support/desktop.mjs';
import { replayFolder } from './support/site.mjs';
import { servedSite } from './support/session.mjs';

const site = servedSite();

const replays = readdirSync(replayFolder).filter((name) => name.endsWith('.replay')).sort();

test('there are kept replays to play', () => assert.ok(replays.length > 0));

// What the digests see of a dump line; the node tree also holds the sizes of
// text, which the two builds' fonts measure a pixel apart.
const digestible = (line) => (line.type === 'dump' ? { frame: line.frame, layer: line.layer, state: line.state } : line);

async function playInPage(text) {
    const page = await site.browser.context.newPage();
    try {
        await page.goto(`${site.server.url}?replay`);
        await page.waitForFunction(() => window.tessellon?.ready, null, { timeout: 60000 });
        return await page.evaluate((t) => window.tessellon.ready.then(() => window.tessellon.replay(t)), text);
    } finally {
        await page.close();
    }
}

for (const name of replays) {
    test(`the kept replay ${name} plays in the page as on the desktop`, async () => {
        const file = path.join(replayFolder, name);
        const desktop = replay(file);
        assert.equal(desktop.status, 0, `the desktop build: ${desktop.message}`);
        const web = await playInPage(readFileSync(file, 'utf8'));
        assert.equal(web.messages.trim().split('\n').pop(), desktop.message);
        assert.equal(web.status, desktop.status);
        const lines = parseLines(web.out);
        assert.equal(lines.length, desktop.lines.length, 'as many dumps as on the desktop');
        lines.forEach((line, i) => assert.deepEqual(digestible(line), digestible(desktop.lines[i]), `line ${i + 1} of the dumps`));
    });
}

// A replay gone wrong is told apart the same way: the same status and the
// same message, naming the same line and frame.
const damaged = [
    { name: 'a digest changed', status: 3, change: (lines) => lines.map((l, i) => (i === lines.findIndex((x) => /^\d+ down /.test(x)) ? l.replace(/[0-9a-f]{16}$/, '0123456789abcdef') : l)) },
    { name: 'a line cut short', status: 2, change: (lines) => lines.map((l) => (/^\d+ up /.test(l) ? l.split(' ').slice(0, 3).join(' ') : l)) },
    { name: 'a later format version', status: 2, change: (lines) => ['tessellon-replay 99', ...lines.slice(1)] },
];

for (const { name, status, change } of damaged) {
    test(`a kept replay with ${name} fails in the page as on the desktop`, async (t) => {
        const text = change(readFileSync(path.join(replayFolder, replays[0]), 'utf8').split('\n')).join('\n');
        const dir = mkdtempSync(path.join(tmpdir(), 'tessellon-replay-'));
        t.after(() => rmSync(dir, { recursive: true, force: true }));
        const file = path.join(dir, 'damaged.replay');
        writeFileSync(file, text);
        const desktop = replay(file);
        assert.equal(desktop.status, status, desktop.message);
        const web = await playInPage(text);
        assert.equal(web.status, status);
        // Each names the file it read, in its own place.
        const unnamed = (message) => message.replace(/\S+\.replay\b/g, 'FILE');
        assert.equal(unnamed(web.messages.trim().split('\n').pop()), unnamed(desktop.message));
    });
}
