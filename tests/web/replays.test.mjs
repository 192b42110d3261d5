// Every kept replay, played in the page, arrives where the desktop build's
// `--replay --headless` arrives: the same verdict, and at every input the
// same scene, state and events (what the digests are made of).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { openBrowser } from './support/browser.mjs';
import { parseLines, replay } from './support/desktop.mjs';
import { serveSite } from './support/server.mjs';
import { replayFolder, siteFolder } from './support/site.mjs';

let server;
let browser;

before(async () => {
    server = await serveSite(siteFolder());
    browser = await openBrowser();
});

after(async () => {
    await browser?.close();
    await server?.close();
});

const replays = readdirSync(replayFolder).filter((name) => name.endsWith('.replay')).sort();

test('there are kept replays to play', () => assert.ok(replays.length > 0));

// What the digests see of a dump line; the node tree also holds the sizes of
// text, which the two builds' fonts measure a pixel apart.
const digestible = (line) => (line.type === 'dump' ? { frame: line.frame, layer: line.layer, state: line.state } : line);

for (const name of replays) {
    test(`the kept replay ${name} plays in the page as on the desktop`, async () => {
        const file = path.join(replayFolder, name);
        const desktop = replay(file);
        assert.equal(desktop.status, 0, `the desktop build: ${desktop.message}`);
        const page = await browser.context.newPage();
        try {
            await page.goto(`${server.url}?replay`);
            await page.waitForFunction(() => window.tessellon?.ready, null, { timeout: 60000 });
            const web = await page.evaluate((text) => window.tessellon.ready.then(() => window.tessellon.replay(text)), readFileSync(file, 'utf8'));
            assert.equal(web.messages.trim().split('\n').pop(), desktop.message);
            assert.equal(web.status, desktop.status);
            const lines = parseLines(web.out);
            assert.equal(lines.length, desktop.lines.length, 'as many dumps as on the desktop');
            lines.forEach((line, i) => assert.deepEqual(digestible(line), digestible(desktop.lines[i]), `line ${i + 1} of the dumps`));
        } finally {
            await page.close();
        }
    });
}
