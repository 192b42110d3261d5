// The page opens on the menu and draws what the desktop build draws: the
// same frame run to the same step in both, the canvas's pixels against the
// desktop driver's screenshot (support/screens.mjs).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser } from './support/browser.mjs';
import { countDraws, drawsSoFar, framesAskedSoFar } from './support/draws.mjs';
import { Game, iconTap } from './support/game.mjs';
import { assertDrawsAsDesktop } from './support/screens.mjs';
import { serveSite } from './support/server.mjs';
import { siteFolder } from './support/site.mjs';

let server;
let browser;
let game;
// Every driver line the page has run, so the desktop can run the same.
const history = [];
// The menu's dump, where the scenes below find the icons they tap.
let menu;
// The same scenes at a pixel ratio of 2, where the game draws at twice the
// size with the double-size pictures (packed with a palette where it shows
// no difference) one for one: a page of its own, and its own lines.
const doubleSize = { browser: null, game: null, menu: null, history: [] };

before(async () => {
    server = await serveSite(siteFolder());
    browser = await openBrowser();
    await browser.context.addInitScript(countDraws);
    game = await Game.open(browser.context, server.url);
});

after(async () => {
    await doubleSize.browser?.close();
    await browser?.close();
    await server?.close();
});

test('the menu shows once loaded: the loading bar gone, no notice, no error', async () => {
    const shown = (id) => game.page.locator(`#${id}`).isVisible();
    assert.equal(await shown('loading'), false);
    assert.equal(await shown('notice'), false);
    assert.equal(await shown('error'), false);
    assert.equal(await shown('canvas'), true);
    const dump = await game.dump();
    assert.equal(dump.layer, 'SceneMenu');
    menu = dump;
    // From here on only the driver steps the game; the desktop starts at the same step.
    history.push(`frames ${dump.frame}`);
    assert.deepEqual(game.problems, []);
});

const scenes = [
    { name: 'the menu, its sparkles running', lines: () => ['frames 20'] },
    { name: 'a new Bomb game', lines: (icons) => ['set istutorial bool false', iconTap(icons, 1), 'frames 90'] },
    { name: 'its pause panel', lines: () => ['press Escape', 'frames 40'] },
];

for (const { name, lines } of scenes) {
    test(`${name} draws as on the desktop`, async () => {
        assert.ok(history.length > 0, 'the menu was reached');
        const steps = lines(menu);
        history.push(...steps, 'frames 1');
        await game.run([...steps, 'frames 1']);
        await assertDrawsAsDesktop(game, history);
    });
}

test('a board standing still draws nothing and asks for no frame, and a touch draws again', async () => {
    await game.run(['press Escape', 'frames 60']);
    assert.equal((await game.dump()).state.pauseState, 'playing');
    await game.release();
    await game.page.waitForTimeout(1000);
    const still = await drawsSoFar(game.page);
    const asked = await framesAskedSoFar(game.page);
    await game.page.waitForTimeout(2000);
    assert.equal(await drawsSoFar(game.page), still, 'no draw call while nothing moves');
    assert.equal(await framesAskedSoFar(game.page), asked, 'no animation frame asked for while nothing moves');
    const piece = await game.point(204, 220);
    await game.page.mouse.move(piece.x, piece.y);
    await game.page.mouse.down();
    await game.page.mouse.move(piece.x + 40, piece.y - 200, { steps: 5 });
    await game.page.waitForTimeout(300);
    assert.ok((await drawsSoFar(game.page)) > still, 'the dragged piece is drawn');
    await game.page.mouse.up();
});

// A design pixel covers 412 * 3 / 768 = 1.6 of this phone's pixels: the
// page loads the double-size pictures, as the game draws them from 1.5 on.
test('on a phone the frame fills the width, the pictures come at twice the size and a tap starts a mode', async () => {
    const phone = await openBrowser({ width: 412, height: 915, scale: 3, hasTouch: true });
    try {
        server.requests.length = 0;
        const small = await Game.open(phone.context, server.url);
        const box = await small.page.locator('#canvas').boundingBox();
        assert.ok(Math.abs(box.width - 412) < 1 && box.x < 1, `the frame is ${box.width} wide at ${box.x}`);
        assert.ok(Math.abs(box.height - (412 * 1280) / 768) < 1, 'in the frame\'s shape');
        assert.ok(Math.abs(box.y + box.height / 2 - 915 / 2) < 1, 'centred from top to bottom');
        assert.ok(server.requests.some((r) => r.endsWith('-2x.data')), 'the double-size pictures');
        assert.ok(!server.requests.some((r) => r.endsWith('-1x.data')), 'and no others');
        await small.release();
        await small.tapTouch(384, 970);
        await small.settle();
        await small.until((d) => d.layer === 'ScenePlay', 'the first mode after a tap on its icon');
        assert.deepEqual(small.problems, []);
    } finally {
        await phone.close();
    }
});

for (const { name, lines } of scenes) {
    test(`${name} draws as on the desktop at twice the size, with the double-size pictures`, async () => {
        if (!doubleSize.game) {
            doubleSize.browser = await openBrowser({ scale: 2 });
            server.requests.length = 0;
            doubleSize.game = await Game.open(doubleSize.browser.context, server.url);
            assert.ok(server.requests.some((r) => r.endsWith('-2x.data')), 'the double-size pictures');
            doubleSize.menu = await doubleSize.game.dump();
            doubleSize.history.push(`frames ${doubleSize.menu.frame}`);
        }
        const steps = lines(doubleSize.menu);
        doubleSize.history.push(...steps, 'frames 1');
        await doubleSize.game.run([...steps, 'frames 1']);
        await assertDrawsAsDesktop(doubleSize.game, doubleSize.history, 2);
        assert.deepEqual(doubleSize.game.problems, []);
    });
}
