// Pictures of the two-dimensional sensor tasks, written to content/resources/Textures/Hry:
// the generator's magnet and its three coils (blue, green, red), lit by the task through
// their alpha.
import { mkdirSync, writeFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { dirname, join } from 'node:path';
import { encodePng } from './lib/png.mjs';

const out = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'content', 'resources', 'Textures', 'Hry');
mkdirSync(out, { recursive: true });
const clamp = (v) => Math.max(0, Math.min(255, Math.round(v)));

// A bar magnet, north half red (up in the picture) and south half blue, with a soft edge.
function magnet(size = 256) {
  return encodePng(size, size, (x, y) => {
    const u = (x + 0.5) / size - 0.5;
    const v = (y + 0.5) / size - 0.5;
    const inside = Math.abs(u) < 0.12 && Math.abs(v) < 0.46;
    if (!inside) return [0, 0, 0, 0];
    const shade = 1 - Math.abs(u) * 2.2;
    const base = v < 0 ? [46, 98, 191] : [214, 58, 47];
    const letterBand = Math.abs(Math.abs(v) - 0.33) < 0.06 && Math.abs(u) < 0.06;
    return [...base.map((c) => clamp(c * shade + (letterBand ? 60 : 0))), 255];
  }, 4);
}

// A coil seen from above: turns of copper-coloured wire tinted with the coil's colour.
function coil(tint, size = 128) {
  return encodePng(size, size, (x, y) => {
    const u = (x + 0.5) / size - 0.5;
    const v = (y + 0.5) / size - 0.5;
    if (Math.abs(u) > 0.46 || Math.abs(v) > 0.3) return [0, 0, 0, 0];
    const turn = 0.6 + 0.4 * Math.abs(Math.sin(u * Math.PI * 14));
    return [...tint.map((c) => clamp(c * turn)), 255];
  }, 4);
}

writeFileSync(join(out, 'Magnet.png'), magnet());
writeFileSync(join(out, 'CivkaModra.png'), coil([70, 140, 255]));
writeFileSync(join(out, 'CivkaZelena.png'), coil([80, 220, 90]));
writeFileSync(join(out, 'CivkaCervena.png'), coil([255, 80, 70]));
