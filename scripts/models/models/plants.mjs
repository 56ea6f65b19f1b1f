// Power plants: nuclear (two hyperboloid cooling towers, reactor buildings, turbine hall),
// with block transformers; coal (chimney, boiler house, cooling tower). Origin at the middle of the site on the ground;
// the plant's switchyard with its line portal lies towards -z ("Link_" points on the portal).
import { MeshData, Model } from '../lib/model.mjs';
import { transformer } from './grid.mjs';
import { portal } from './lattice.mjs';

// A hyperboloid shell: base radius r0, waist rw at height hw, top radius rt at height h, as
// an outer and inner wall with a rim.
export function coolingTower(mesh, material, inner, center, { h, r0, rw, hw, rt, rings, segments }) {
  const profile = [];
  for (let i = 0; i <= rings; ++i) {
    const y = (h * i) / rings;
    // a hyperbola through (r0, 0), (rw, hw) and near (rt, h)
    const a = rw;
    const below = y <= hw;
    const c = below ? hw / Math.sqrt((r0 / a) ** 2 - 1) : (h - hw) / Math.sqrt((rt / a) ** 2 - 1);
    profile.push([a * Math.sqrt(1 + ((y - hw) / c) ** 2), y]);
  }
  mesh.lathe(material, center, profile, segments);
  const rim = [[profile[rings][0], h], [profile[rings][0] - 0.8, h]];
  mesh.lathe(material, center, rim, segments);
  // the inside, seen over the rim: dark
  const innerProfile = profile.slice(Math.floor(rings * 0.6)).map(([r, y]) => [r - 0.8, y]).reverse();
  mesh.lathe(inner, center, innerProfile, segments);
}

export function nuclearPlant() {
  const model = new Model('Jaderna elektrarna');
  const concrete = model.material('Beton veze', '#d7d4cc');
  const inside = model.material('Vnitrek veze', '#6e6c66');
  const containment = model.material('Kontejnment', '#e9e6df');
  const wall = model.material('Fasada', '#c9ccd0');
  const blue = model.material('Modra fasada', '#4f7fa8');
  const roof = model.material('Strecha haly', '#7a7f85');
  const steel = model.material('Ocel', '#9aa1a6');

  const towers = [[-70, 120], [70, 120]];
  towers.forEach(([x, z], i) => {
    const tower = new MeshData();
    coolingTower(tower, concrete, inside, [0, 0, 0], { h: 110, r0: 40, rw: 24, hw: 82, rt: 26, rings: 10, segments: 28 });
    model.node(`Chladici vez ${i + 1}`, { position: [x, 0, z], mesh: tower });
  });
  for (const [i, x] of [[1, -45], [2, 45]]) {
    const reactor = new MeshData();
    const dome = [];
    for (let k = 0; k <= 5; ++k) {
      const a = (k / 5) * (Math.PI / 2);
      dome.push([20 * Math.cos(a), 42 + 14 * Math.sin(a)]);
    }
    reactor.lathe(containment, [0, 0, 0], [[0, 0], [20, 0], [20, 42], ...dome.slice(1)], 24);
    reactor.box(wall, [0, 14, -26], [34, 28, 14]);
    model.node(`Reaktorovy blok ${i}`, { position: [x, 0, 30], mesh: reactor });
  }
  const hall = new MeshData();
  hall.box(blue, [0, 16, 0], [170, 32, 34], undefined, { top: false });
  hall.box(roof, [0, 32.5, 0], [172, 1, 36]);
  hall.box(wall, [0, 8, -24], [120, 16, 14]);
  model.node('Strojovna', { position: [0, 0, -20], mesh: hall });
  const stacks = new MeshData();
  for (const x of [-45, 45]) stacks.lathe(wall, [x, 0, 6], [[0, 0], [3.2, 0], [2.2, 92], [0, 92]], 12);
  model.node('Ventilacni komin', { mesh: stacks });
  // one block transformer per unit: the generator's voltage up to 400 kV
  const tank = model.material('Nadrz transformatoru', '#7f8b78');
  const radiator = model.material('Chladic', '#6a7565');
  const porcelain = model.material('Izolator porcelan', '#8a4b32');
  const yard = new MeshData();
  for (const x of [-20, 20]) transformer(yard, tank, porcelain, radiator, [x, 0, -58], 1.6);
  const switchyard = model.node('Rozvodna elektrarny', { mesh: yard });
  portal(model, steel, {
    name: 'Portal', parent: switchyard, position: [0, 0, -75], height: 30,
    phases: [['L1', -7], ['L2', -6.2], ['L3', -12], ['R1', 7], ['R2', 6.2], ['R3', 12], ['Zem_1', 0]],
  });
  const low = new MeshData();
  for (const [x, z] of towers) low.lathe(concrete, [x, 0, z], [[40, 0], [24, 82], [26, 110]], 10);
  model.node('LOD1', { mesh: low });
  model.collider([0, 55, 60], [320, 110, 220]);
  return model;
}

export function coalPlant() {
  const model = new Model('Uhelna elektrarna');
  const brick = model.material('Cihla', '#8e5a45');
  const concrete = model.material('Beton veze', '#cfccc4');
  const inside = model.material('Vnitrek veze', '#6e6c66');
  const wall = model.material('Fasada', '#b7b2a6');
  const roof = model.material('Strecha haly', '#6b6f73');
  const coal = model.material('Uhli', '#2b2a29');
  const chimney = new MeshData();
  chimney.lathe(brick, [0, 0, 0], [[0, 0], [7, 0], [4, 150], [0, 150]], 14);
  chimney.lathe(wall, [0, 0, 0], [[4.3, 140], [4.4, 146]], 14);
  model.node('Komin', { position: [40, 0, 40], mesh: chimney });
  const boiler = new MeshData();
  boiler.box(wall, [0, 30, 0], [40, 60, 40], undefined, { top: false });
  boiler.box(roof, [0, 60.5, 0], [42, 1, 42]);
  boiler.box(wall, [-45, 14, 0], [60, 28, 30]);
  model.node('Kotelna', { mesh: boiler });
  const tower = new MeshData();
  coolingTower(tower, concrete, inside, [0, 0, 0], { h: 90, r0: 34, rw: 20, hw: 66, rt: 22, rings: 9, segments: 24 });
  model.node('Chladici vez', { position: [-40, 0, 100], mesh: tower });
  const pile = new MeshData();
  pile.lathe(coal, [0, 0, 0], [[0, 0], [25, 0], [0, 10]], 10);
  model.node('Skladka uhli', { position: [70, 0, -40], mesh: pile });
  const low = new MeshData();
  low.lathe(brick, [40, 0, 40], [[7, 0], [4, 150], [0, 150]], 6);
  low.box(wall, [0, 30, 0], [40, 60, 40]);
  low.lathe(concrete, [-40, 0, 100], [[34, 0], [20, 66], [22, 90]], 10);
  model.node('LOD1', { mesh: low });
  model.collider([0, 45, 40], [200, 90, 180]);
  return model;
}
