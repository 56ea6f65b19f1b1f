// The landscape's ground: a flat valley with a river bed across it and hills behind and at the
// sides. Heights and colours are functions of the place, so the scene script can put objects
// on the ground.
import { MeshData, Model } from '../lib/model.mjs';
import { encodePng, valueNoise } from '../lib/png.mjs';

const noise = valueNoise(7);
const fbm = (x, z) => noise(x / 180, z / 180) * 0.6 + noise(x / 60, z / 60) * 0.3 + noise(x / 20, z / 20) * 0.1;

export const riverZ = (x) => 470 + 55 * Math.sin(x / 260) + 25 * Math.sin(x / 97);
export const riverHalfWidth = 16;
export const waterLevel = -1.4;

const steps = (from, to, count) => Array.from({ length: count + 1 }, (_, i) => from + ((to - from) * i) / count);

const smoothstep = (a, b, v) => {
  const t = Math.min(1, Math.max(0, (v - a) / (b - a)));
  return t * t * (3 - 2 * t);
};

export function heightAt(x, z) {
  const gentle = (fbm(x, z) - 0.5) * 1.2;
  const far = smoothstep(1050, 1500, z) * (30 + 90 * fbm(x * 0.7 + 300, z));
  const side = smoothstep(650, 1000, Math.abs(x)) * (20 + 60 * fbm(z + 500, x));
  const d = Math.abs(z - riverZ(x));
  const bed = -3.5 * (1 - smoothstep(riverHalfWidth * 1.2, riverHalfWidth * 2.6, d));
  return gentle + far + side + bed;
}

function colorAt(x, z) {
  const d = Math.abs(z - riverZ(x));
  if (d < riverHalfWidth * 1.1) return '#7a6d52';
  if (d < riverHalfWidth * 1.8) return '#5d7f3f';
  const h = heightAt(x, z);
  if (h > 25) return fbm(x * 2, z * 2) > 0.5 ? '#3f5f34' : '#4a6b3a';
  // fields: large patches of yellow, brown and two greens
  const cell = noise(Math.floor((x + 5000) / 150) + 0.5, Math.floor((z + 5000) / 110) + 0.5);
  if (cell < 0.18) return '#c2b164';
  if (cell < 0.3) return '#8f7a55';
  if (cell < 0.55) return '#7ea04f';
  return '#6c9446';
}

export function grassTexture() {
  const detail = valueNoise(11);
  return encodePng(128, 128, (x, y) => {
    const v = detail(x / 8, y / 8, 16) * 0.5 + detail(x / 2, y / 2, 64) * 0.5;
    const g = Math.round(200 + v * 55);
    return [g - 6, g, g - 14];
  });
}

export function waterTexture() {
  const ripple = valueNoise(5);
  return encodePng(64, 64, (x, y) => {
    const v = ripple(x / 4, y / 16, 16);
    return [Math.round(200 + v * 40), Math.round(220 + v * 30), 255];
  });
}

// A soft, round puff of steam for the cooling towers' plumes.
export function steamTexture() {
  const puff = valueNoise(17);
  return encodePng(64, 64, (x, y) => {
    const r = Math.hypot(x - 31.5, y - 31.5) / 32;
    const edge = Math.max(0, 1 - r * r);
    const a = Math.round(255 * edge * (0.65 + 0.35 * puff(x / 6, y / 6, 11)));
    return [255, 255, 255, a];
  }, 4);
}

// The ground through the grid lines xs and zs as tiles below a node "Zeme", cut along the grid
// lines at tileX and tileZ, so that the renderer leaves out those outside the view and gives
// shadows only to those near the camera. Neighbouring tiles share their edges' vertices.
function groundTiles(model, xs, zs, tileX = [-500, 0, 500], tileZ = [-220, 360, 620, 1110]) {
  const ground = model.node('Zeme');
  const cut = (lines, at) => {
    const bounds = [0, ...at.map((v) => lines.indexOf(v)), lines.length - 1];
    if (bounds.includes(-1)) throw new Error(`terrain tiles: a cut off the grid lines (${at})`);
    return bounds.slice(1).map((end, i) => lines.slice(bounds[i], end + 1));
  };
  let n = 0;
  for (const tileZs of cut(zs, tileZ))
    for (const tileXs of cut(xs, tileX)) {
      const mesh = new MeshData();
      mesh.grid('Trava', tileXs, tileZs, heightAt, colorAt, 24);
      model.node(`Zeme ${++n}`, { parent: ground, mesh });
    }
}

export function terrain(textures) {
  const model = new Model('Teren');
  model.material('Trava', '#ffffff', { texture: textures.grass });
  model.material('Voda', '#4f86b5', { alpha: 0.9, texture: textures.water });
  // coarse over the fields and hills, fine across the river's band
  const xs = steps(-1000, 1000, 48);
  const zs = [...steps(-800, 360, 10), ...steps(372, 588, 27).slice(1), ...steps(620, 1600, 14)];
  groundTiles(model, xs, zs);
  const water = new MeshData();
  const p = water.part('Voda');
  const sections = 40;
  for (let i = 0; i <= sections; ++i) {
    const x = -1000 + (2000 * i) / sections;
    const z = riverZ(x);
    for (const side of [-1, 1]) {
      p.positions.push(x, waterLevel, z + side * riverHalfWidth);
      p.normals.push(0, 1, 0);
      p.uvs.push(x / 30, side * 0.5 + 0.5);
    }
    if (i < sections) {
      const a = i * 2;
      p.indices.push(a, a + 1, a + 3, a, a + 3, a + 2);
    }
  }
  model.node('Reka', { mesh: water });
  const low = new MeshData();
  low.grid('Trava', steps(-1000, 1000, 16), steps(-800, 1600, 16), heightAt, colorAt, 24);
  model.node('LOD1', { mesh: low });
  model.node('Collider', { mesh: low, extras: { collider: 'mesh' } });
  return model;
}
