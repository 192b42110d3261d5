// An init script for a page: counts its canvas draw calls in
// window.tessellonDraws, whichever canvas API the page draws with, so a
// test can tell a frame drawn from a frame skipped, and the animation frames
// it asks for in window.tessellonFramesAsked.
export function countDraws() {
    window.tessellonDraws = 0;
    window.tessellonFramesAsked = 0;
    const request = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => {
        ++window.tessellonFramesAsked;
        return request(callback);
    };
    const count = (proto, names) =>
        names.forEach((name) => {
            const original = proto[name];
            if (original) {
                proto[name] = function (...args) {
                    ++window.tessellonDraws;
                    return original.apply(this, args);
                };
            }
        });
    for (const gl of [self.WebGLRenderingContext, self.WebGL2RenderingContext].filter(Boolean)) {
        count(gl.prototype, ['drawArrays', 'drawElements', 'clear']);
    }
    count(CanvasRenderingContext2D.prototype, ['putImageData', 'drawImage', 'fillRect']);
}

export const drawsSoFar = (page) => page.evaluate(() => window.tessellonDraws);
export const framesAskedSoFar = (page) => page.evaluate(() => window.tessellonFramesAsked);
