// The game's page in a browser tab, seen through window.tessellon: the
// driver's commands and their JSON lines, and the canvas in design pixels
// (768 x 1280, origin at the bottom-left) for real mouse, touch and keys.
import { parseLines } from './desktop.mjs';

export const design = { width: 768, height: 1280 };

export class Game {
    constructor(page) {
        this.page = page;
        this.problems = [];
        page.on('pageerror', (error) => this.problems.push(error.message));
    }

    // Opens the page in a new tab of `context` and waits for the menu.
    static async open(context, url) {
        const game = new Game(await context.newPage());
        // The tab in front, as a player's is: it alone gets the keys.
        await game.page.bringToFront();
        await game.page.goto(url);
        await game.ready();
        return game;
    }

    async ready() {
        await this.page.waitForFunction(() => window.tessellon?.ready, null, { timeout: 60000 });
        await this.page.evaluate(() => window.tessellon.ready.then(() => true));
    }

    // One driver command; the JSON lines it printed, parsed. Holds the
    // page's real-time loop until release().
    async drive(line) {
        return parseLines(await this.page.evaluate((l) => window.tessellon.drive(l), line));
    }

    async run(lines) {
        const out = [];
        for (const line of lines) {
            out.push(...(await this.drive(line)));
        }
        return out;
    }

    async dump() {
        return (await this.drive('dump'))[0];
    }

    // Resolves once every record written so far is in IndexedDB.
    async synced() {
        await this.page.evaluate(() => window.tessellon.synced());
    }

    async release() {
        await this.page.evaluate(() => window.tessellon.release());
    }

    // Lets the page's real-time loop run two animation frames, so the game
    // has taken the input the browser has queued for it: a driver command
    // holds the loop, and input that comes while it is held is not played.
    async settle() {
        await this.page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    }

    // The scene as it is now, the real-time loop running on after.
    async peek() {
        const dump = await this.dump();
        await this.release();
        return dump;
    }

    // Waits, in real time, for the scene's dump to satisfy `test`.
    async until(test, what, timeout = 20000) {
        const end = Date.now() + timeout;
        for (;;) {
            const dump = await this.peek();
            if (test(dump)) {
                return dump;
            }
            if (Date.now() > end) {
                throw new Error(`gave up waiting for ${what}; the scene is ${dump.layer} at frame ${dump.frame}: ${JSON.stringify(dump.state)}`);
            }
            await this.page.waitForTimeout(100);
        }
    }

    // A design point's place in the page, wherever the canvas is scaled to.
    async point(x, y) {
        const box = await this.page.locator('#canvas').boundingBox();
        return {
            x: box.x + (x / design.width) * box.width,
            y: box.y + ((design.height - y) / design.height) * box.height,
        };
    }

    // A mouse drag from one design point to another, in a few moves.
    async drag(from, to, steps = 8) {
        const a = await this.point(from[0], from[1]);
        const b = await this.point(to[0], to[1]);
        await this.page.mouse.move(a.x, a.y);
        await this.page.mouse.down();
        await this.settle();
        await this.page.mouse.move(b.x, b.y, { steps });
        await this.settle();
        await this.page.mouse.up();
    }

    async tapTouch(x, y) {
        const p = await this.point(x, y);
        await this.page.touchscreen.tap(p.x, p.y);
    }

    // The frame as the page shows it, in the screen's pixels (the canvas's
    // box may run a fraction of a pixel over): at a pixel ratio of 1 and
    // the design size, design pixel for design pixel.
    async canvasPicture() {
        const box = await this.page.locator('#canvas').boundingBox();
        return this.page.screenshot({ clip: { x: box.x, y: box.y, width: Math.floor(box.width), height: Math.floor(box.height) } });
    }
}

// Every node of a dumped tree that `test` accepts, depth first, with its
// frame in design pixels: { node, left, bottom, width, height }.
// The driver's tap on a mode's icon, where the menu's dump places it.
export function iconTap(menu, mode) {
    const [x, y] = menu.state.arrIconMode[mode].position;
    return `tap ${x} ${y}`;
}

export function findNodes(tree, test) {
    const found = [];
    const visit = (node, originX, originY, scaleX, scaleY) => {
        const width = node.size[0] * node.scale[0] * scaleX;
        const height = node.size[1] * node.scale[1] * scaleY;
        const left = originX + node.position[0] * scaleX - node.anchor[0] * width;
        const bottom = originY + node.position[1] * scaleY - node.anchor[1] * height;
        if (test(node)) {
            found.push({ node, left, bottom, width, height });
        }
        for (const child of node.children) {
            visit(child, left, bottom, scaleX * node.scale[0], scaleY * node.scale[1]);
        }
    };
    visit(tree, 0, 0, 1, 1);
    return found;
}
