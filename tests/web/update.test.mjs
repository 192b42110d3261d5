// A new build at the same address replaces the old one's offline copy: the
// visit after the rebuild installs the new service worker, which removes the
// old build's cache, and from then on the page is the new build's, with or
// without a network.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { openBrowser } from './support/browser.mjs';
import { Game } from './support/game.mjs';
import { serveSite } from './support/server.mjs';
import { siteFolder } from './support/site.mjs';

let server;
let browser;
let folder;
let buildA;
let buildB;

// The built site again as the next build would be: its page changed, and
// its service worker written for that page (the page's hash, and the
// build's hash that names the cache and stands in build.txt).
function rebuiltSite(from, to) {
    cpSync(from, to, { recursive: true });
    const page = path.join(to, 'index.html');
    const text = readFileSync(page, 'utf8');
    assert.ok(text.includes('</head>'));
    writeFileSync(page, text.replace('</head>', '<meta name="next-build" content="yes">\n</head>'));
    const hash = createHash('sha256').update(readFileSync(page)).digest('hex');
    const worker = path.join(to, 'sw.js');
    const before = readFileSync(worker, 'utf8');
    const old = /const BUILD = "([0-9a-f]+)";/.exec(before)[1];
    const next = createHash('sha256').update(old + hash).digest('hex').slice(0, 16);
    const after = before
        .replace(`const BUILD = "${old}";`, `const BUILD = "${next}";`)
        .replace(/("index\.html": ")[0-9a-f]+"/, `$1${hash}"`);
    assert.notEqual(after, before);
    writeFileSync(worker, after);
    const stamp = path.join(to, 'build.txt');
    writeFileSync(stamp, readFileSync(stamp, 'utf8').replace(old, next));
    return { old, next };
}

before(async () => {
    folder = mkdtempSync(path.join(tmpdir(), 'tessellon-site-'));
    ({ old: buildA, next: buildB } = rebuiltSite(siteFolder(), folder));
    server = await serveSite(siteFolder());
    browser = await openBrowser();
});

after(async () => {
    await browser?.close();
    await server?.close();
    rmSync(folder, { recursive: true, force: true });
});

const cacheNames = (game) => game.page.evaluate(() => caches.keys());
const isNextBuild = (game) => game.page.evaluate(() => document.querySelector('meta[name="next-build"]') !== null);

test('a new build at the same address replaces the old cache and opens offline', async () => {
    const first = await Game.open(browser.context, server.url);
    await first.page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    const kept = await cacheNames(first);
    assert.equal(kept.length, 1);
    assert.ok(kept[0].includes(buildA), `the first build's cache (${kept[0]})`);
    await first.page.close();

    server.serve(folder);
    const visit = await Game.open(browser.context, server.url);
    assert.equal(await isNextBuild(visit), false, 'the visit after the rebuild opens the kept build');
    // The new worker installs beside the old one, takes over and removes the
    // old build's cache.
    const deadline = Date.now() + 30000;
    let names = await cacheNames(visit);
    while (!(names.length === 1 && names[0].includes(buildB)) && Date.now() < deadline) {
        await visit.page.waitForTimeout(200);
        names = await cacheNames(visit);
    }
    assert.ok(names.length === 1 && names[0].includes(buildB), `only the new build's cache (${names})`);
    await visit.page.close();

    const next = await Game.open(browser.context, server.url);
    assert.ok(await isNextBuild(next), 'the next visit shows the new build');
    await next.page.close();

    await server.close();
    await browser.context.setOffline(true);
    const offline = await Game.open(browser.context, server.url);
    assert.ok(await isNextBuild(offline), 'offline, the new build\'s page from its cache');
    assert.equal((await offline.dump()).layer, 'SceneMenu');
    names = await cacheNames(offline);
    assert.ok(names.length === 1 && names[0].includes(buildB), `offline, still only the new build's cache (${names})`);
    assert.deepEqual([...first.problems, ...visit.problems, ...next.problems, ...offline.problems], []);
    await browser.context.setOffline(false);
});
