// Compares two PNG pictures of the 768 x 1280 frame pixel by pixel, decoded
// by the browser itself (no image library needed here). A pixel matches when
// a pixel of the other picture at most `slack` pixels away has every channel
// within `tolerance`, both ways round: the desktop's software renderer puts
// scaled pictures on whole pixels, WebGL a fraction of one away, while a
// picture missing, moved or tinted still differs over its whole area.
// Rectangles in `masks` (design pixels, origin bottom-left) are left out.
export async function comparePictures(page, a, b, { masks = [], tolerance = 16, slack = 1 } = {}) {
    return page.evaluate(
        async ({ a, b, masks, tolerance, slack }) => {
            const pixels = async (base64) => {
                const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
                const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }), {
                    premultiplyAlpha: 'none',
                    colorSpaceConversion: 'none',
                });
                const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
                const context = canvas.getContext('2d');
                context.drawImage(bitmap, 0, 0);
                return context.getImageData(0, 0, bitmap.width, bitmap.height);
            };
            const [p, q] = await Promise.all([pixels(a), pixels(b)]);
            const sizes = [p.width, p.height, q.width, q.height];
            if (p.width !== q.width || p.height !== q.height) {
                return { sizes, compared: 0, over: 0, worst: 255 };
            }
            const { width, height } = p;
            const masked = (x, y) => masks.some((m) => x >= m.left && x < m.left + m.width && height - y > m.bottom && height - y <= m.bottom + m.height);
            const distance = (i, j) =>
                Math.max(Math.abs(p.data[i] - q.data[j]), Math.abs(p.data[i + 1] - q.data[j + 1]), Math.abs(p.data[i + 2] - q.data[j + 2]));
            // The nearest colour to (x, y) of one picture among the other's
            // pixels around it.
            const nearest = (x, y, there) => {
                let best = 255;
                for (let v = Math.max(0, y - slack); v <= Math.min(height - 1, y + slack); ++v) {
                    for (let u = Math.max(0, x - slack); u <= Math.min(width - 1, x + slack); ++u) {
                        const here = (y * width + x) * 4;
                        const other = (v * width + u) * 4;
                        best = Math.min(best, there ? distance(here, other) : distance(other, here));
                    }
                }
                return best;
            };
            let compared = 0;
            let over = 0;
            let worst = 0;
            for (let y = 0; y < height; ++y) {
                for (let x = 0; x < width; ++x) {
                    if (masked(x, y)) {
                        continue;
                    }
                    ++compared;
                    const i = (y * width + x) * 4;
                    if (distance(i, i) <= tolerance) {
                        continue;
                    }
                    const d = Math.max(nearest(x, y, true), nearest(x, y, false));
                    worst = Math.max(worst, d);
                    over += d > tolerance;
                }
            }
            return { sizes, compared, over, worst };
        },
        { a: a.toString('base64'), b: b.toString('base64'), masks, tolerance, slack },
    );
}
