// The page's frame against the desktop's: the same driver lines run in both,
// then the canvas's pixels against the desktop driver's screenshot at the
// same size, channel by channel within a small tolerance. Text is left out
// of the pixel check (the two builds' fonts set glyphs a pixel or two
// apart), but it must say the same in both dumps.
import assert from 'node:assert/strict';
import { runScript } from './desktop.mjs';
import { design, findNodes } from './game.mjs';
import { comparePictures } from './picture.mjs';

const textPadding = 12;
const textBoxes = (tree, scale) =>
    findNodes(tree, (n) => typeof n.text === 'string' && n.visible).map(({ left, bottom, width, height }) => ({
        left: (left - textPadding) * scale,
        bottom: (bottom - textPadding) * scale,
        width: (width + 2 * textPadding) * scale,
        height: (height + 2 * textPadding) * scale,
    }));
const texts = (tree) => findNodes(tree, (n) => typeof n.text === 'string').map(({ node }) => node.text);

// `history` holds every driver line the page has run since it opened; the
// desktop runs them from fresh records, in a window `scale` times the design
// frame (as large as the page's canvas is in device pixels) where it is not 1.
export async function assertDrawsAsDesktop(game, history, scale = 1) {
    const width = design.width * scale;
    const height = design.height * scale;
    const web = await game.dump();
    const webPicture = await game.canvasPicture();
    const window = scale === 1 ? [] : ['--window', `${width}x${height}`];
    const desktop = runScript([...history, 'dump', 'screenshot shot'], ['shot'], window);
    const desktopDump = desktop.lines.find((l) => l.type === 'dump');
    assert.equal(web.frame, desktopDump.frame);
    assert.equal(web.layer, desktopDump.layer);
    assert.deepEqual(web.state, desktopDump.state);
    assert.deepEqual(texts(web.tree), texts(desktopDump.tree));
    const masks = [...textBoxes(web.tree, scale), ...textBoxes(desktopDump.tree, scale)];
    const diff = await comparePictures(game.page, webPicture, desktop.pictures.shot, { masks, tolerance: 32, slack: 2 });
    assert.deepEqual(diff.sizes, [width, height, width, height]);
    // A few stray pixels where the two renderers filter a scaled edge
    // apart; a picture missing, moved or tinted differs over its area.
    assert.ok(diff.over <= diff.compared * 0.0005, `${diff.over} of ${diff.compared} pixels differ by more than 32 (worst ${diff.worst})`);
}
