// The page opens on the menu and draws what the desktop build draws: the
// same frame run to the same step in both, the canvas's pixels against the
// desktop driver's screenshot, channel by channel within a small tolerance.
// Text is left out of the pixel check (the two builds' fonts set glyphs a
// pixel or two apart), but it must say the same in both dumps.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser } from './support/browser.mjs';
import { runScript } from './support/desktop.mjs';
import { countDraws, drawsSoFar, framesAskedSoFar } from './support/draws.mjs';
import { findNodes, Game } from './support/game.mjs';
import { comparePictures } from './support/picture.mjs';
import { serveSite } from './support/server.mjs';
import { siteFolder } from './support/site.mjs';

let server;
let browser;
let game;
// Every driver line the page has run, so the desktop can run the same.
const history = [];

before(async () => {
    server = await serveSite(siteFolder());
    browser = await openBrowser();
    await browser.context.addInitScript(countDraws);
    game = await Game.open(browser.context, server.url);
});

after(async () => {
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
    // From here on only the driver steps the game; the desktop starts at the same step.
    history.push(`frames ${dump.frame}`);
    assert.deepEqual(game.problems, []);
});

const textPadding = 12;
const textBoxes = (tree) =>
    findNodes(tree, (n) => typeof n.text === 'string' && n.visible).map(({ left, bottom, width, height }) => ({
        left: left - textPadding,
        bottom: bottom - textPadding,
        width: width + 2 * textPadding,
        height: height + 2 * textPadding,
    }));
const texts = (tree) => findNodes(tree, (n) => typeof n.text === 'string').map(({ node }) => node.text);

const scenes = [
    { name: 'the menu, its sparkles running', lines: ['frames 20'] },
    { name: 'a new Bomb game', lines: ['set istutorial bool false', 'tap 384 860', 'frames 90'] },
    { name: 'its pause panel', lines: ['press Escape', 'frames 40'] },
];

for (const { name, lines } of scenes) {
    test(`${name} draws as on the desktop`, async () => {
        assert.ok(history.length > 0, 'the menu was reached');
        history.push(...lines, 'frames 1');
        await game.run([...lines, 'frames 1']);
        const web = await game.dump();
        const webPicture = await game.canvasPicture();
        const desktop = runScript([...history, 'dump', 'screenshot shot'], ['shot']);
        const desktopDump = desktop.lines.find((l) => l.type === 'dump');
        assert.equal(web.frame, desktopDump.frame);
        assert.equal(web.layer, desktopDump.layer);
        assert.deepEqual(web.state, desktopDump.state);
        assert.deepEqual(texts(web.tree), texts(desktopDump.tree));
        const masks = [...textBoxes(web.tree), ...textBoxes(desktopDump.tree)];
        const diff = await comparePictures(game.page, webPicture, desktop.pictures.shot, { masks, tolerance: 32, slack: 2 });
        assert.deepEqual(diff.sizes, [768, 1280, 768, 1280]);
        // A few stray pixels where the two renderers filter a scaled edge
        // apart; a picture missing, moved or tinted differs over its area.
        assert.ok(diff.over <= diff.compared * 0.0005, `${diff.over} of ${diff.compared} pixels differ by more than 32 (worst ${diff.worst})`);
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
