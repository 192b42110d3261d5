// Compares two PNG pictures of the 768 x 1280 frame pixel by pixel, decoded
// by the browser itself (no image library needed here). Rectangles in
// `masks` (design pixels, origin bottom-left) are left out: text, whose
// glyphs are laid out a pixel or two apart by the two builds' fonts.
export async function comparePictures(page, a, b, { masks = [], tolerance = 8 } = {}) {
    return page.evaluate(
        async ({ a, b, masks, tolerance }) => {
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
            const masked = (x, y) =>
                masks.some((m) => x >= m.left && x < m.left + m.width && p.height - y > m.bottom && p.height - y <= m.bottom + m.height);
            let compared = 0;
            let over = 0;
            let worst = 0;
            for (let y = 0; y < p.height; ++y) {
                for (let x = 0; x < p.width; ++x) {
                    if (masked(x, y)) {
                        continue;
                    }
                    ++compared;
                    const i = (y * p.width + x) * 4;
                    const d = Math.max(Math.abs(p.data[i] - q.data[i]), Math.abs(p.data[i + 1] - q.data[i + 1]), Math.abs(p.data[i + 2] - q.data[i + 2]));
                    worst = Math.max(worst, d);
                    over += d > tolerance;
                }
            }
            return { sizes, compared, over, worst };
        },
        { a: a.toString('base64'), b: b.toString('base64'), masks, tolerance },
    );
}
