// Pictures of the two-dimensional sensor tasks, written to content/resources/Textures/Hry:
// the generator's magnet and its three coils (blue, green, red), lit by the task through
// their alpha, and the pump's six parts.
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
    const base = v < 0 ? [214, 58, 47] : [46, 98, 191];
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

// The pump's six parts, each a simple drawing on a transparent ground, named by the part id.
const pumpParts = {
  '00_Rotor': (u, v, r, a) => (r < 0.12 ? [90, 96, 104] : r < 0.42 && Math.abs(Math.sin(a * 3 + r * 6)) < 0.35 ? [196, 160, 72] : null),
  '01_AxialniLozisko': (u, v, r) => (r > 0.26 && r < 0.42 ? [150, 158, 168] : r > 0.16 && r < 0.22 ? [120, 126, 134] : null),
  '02_Ucpavky': (u, v) => (Math.abs(u) < 0.3 && Math.abs(v) < 0.36 && Math.abs(Math.sin(v * 26)) > 0.3 ? [58, 58, 62] : null),
  '03_UlozeniCerpadla': (u, v) => ((v > 0.22 && v < 0.34 && Math.abs(u) < 0.44) || (Math.abs(u) < 0.1 && v > -0.3 && v <= 0.22) ? [112, 120, 98] : null),
  '04_StatorElektromotor': (u, v) => (Math.abs(u) < 0.32 && Math.abs(v) < 0.42 ? (Math.abs(Math.sin(u * 30)) > 0.5 ? [184, 104, 52] : [70, 92, 130]) : null),
  '05_TelesoCerpadla': (u, v, r) => (r < 0.44 && r > 0.18 ? [47, 111, 154] : Math.abs(v + 0.3) < 0.08 && u > 0 && u < 0.46 ? [47, 111, 154] : null),
};
mkdirSync(join(out, 'Cerpadlo'), { recursive: true });
for (const [id, draw] of Object.entries(pumpParts)) {
  writeFileSync(join(out, 'Cerpadlo', `${id}.png`), encodePng(128, 128, (x, y) => {
    const u = (x + 0.5) / 128 - 0.5;
    const v = (y + 0.5) / 128 - 0.5;
    const colour = draw(u, v, Math.hypot(u, v), Math.atan2(v, u));
    return colour ? [...colour, 255] : [0, 0, 0, 0];
  }, 4));
}
