// Substation (transformers, busbars, line portals) and the distribution transformer on a pole.
import { MeshData, Model } from '../lib/model.mjs';

function transformer(mesh, tank, porcelain, radiator, [x, y, z], s) {
  mesh.box(tank, [x, y + 2.2 * s, z], [5 * s, 4.4 * s, 3.2 * s]);
  mesh.box(radiator, [x, y + 2 * s, z - 2.2 * s], [4.4 * s, 3.4 * s, 1.2 * s]);
  mesh.box(tank, [x, y + 5 * s, z + 0.8 * s], [4.6 * s, 1 * s, 1 * s]);
  for (const dx of [-1.5, 0, 1.5]) mesh.tube(porcelain, [x + dx * s, y + 4.4 * s, z], [x + dx * s, y + 6.8 * s, z], 0.2 * s, 6);
}

// A portal frame across x at z with link points for the phases coming in along -z.
function portal(model, parent, steel, name, z, phases, height, prefix = '') {
  const mesh = new MeshData();
  const half = Math.max(...phases.map((p) => Math.abs(p[1]))) + 2;
  for (const sx of [-1, 1]) {
    mesh.beam(steel, [sx * half - 0.6, 0, z], [sx * half, height, z], 0.45);
    mesh.beam(steel, [sx * half + 0.6, 0, z], [sx * half, height, z], 0.45);
  }
  mesh.beam(steel, [-half, height, z], [half, height, z], 0.5);
  mesh.beam(steel, [-half, height - 1.5, z], [half, height - 1.5, z], 0.3);
  const node = model.node(name, { parent, mesh });
  for (const [phase, x] of phases) model.node(`Link_${prefix}${phase}`, { parent: node, position: [x, height - 1.5, z] });
  return node;
}

export function substation() {
  const model = new Model('Rozvodna');
  const steel = model.material('Ocel', '#a3abb0');
  const tank = model.material('Nadrz transformatoru', '#7f8b78');
  const radiator = model.material('Chladic', '#6a7565');
  const porcelain = model.material('Izolator porcelan', '#8a4b32');
  const gravel = model.material('Sterk', '#b5afa3');
  const building = model.material('Budova', '#d9d2c2');
  const roof = model.material('Strecha', '#6b3f31');
  model.material('Kolizni', '#ffffff');
  const ground = new MeshData();
  ground.box(gravel, [0, 0.05, 0], [90, 0.1, 70], undefined, { bottom: false });
  model.node('Plocha', { mesh: ground });
  // 400 kV portal at +z (line in), 110 kV portal at +x (line out)
  portal(model, undefined, steel, 'Portal 400 kV', 30, [['L1', -7], ['L2', -6.2], ['L3', -12], ['R1', 7], ['R2', 6.2], ['R3', 12], ['Zem_1', 0]], 18);
  const out = portal(model, undefined, steel, 'Portal 110 kV', 0, [['L1', -4], ['L2', -5.4], ['L3', -4], ['R1', 4], ['R2', 5.4], ['R3', 4]], 14);
  out.position = [40, 0, 10];
  out.rotation = [0, 90, 0];
  const bus = new MeshData();
  for (const x of [-12, -6, 6, 12]) {
    // busbar supports: post insulators on steel columns, bars along z
    for (const z of [-10, 0, 10, 20]) {
      bus.beam(steel, [x, 0, z], [x, 6, z], 0.3);
      bus.tube(porcelain, [x, 6, z], [x, 8, z], 0.15, 6);
    }
    bus.tube(steel, [x, 8, -12], [x, 8, 28], 0.12, 5);
  }
  model.node('Pripojnice', { mesh: bus });
  for (const [i, x] of [[1, -12], [2, 12]]) {
    const t = new MeshData();
    transformer(t, tank, porcelain, radiator, [0, 0, 0], 1.2);
    model.node(`Transformator ${i}`, { position: [x, 0, -22], mesh: t });
  }
  const house = new MeshData();
  house.box(building, [0, 3, 0], [16, 6, 8], undefined, { top: false });
  house.gable(roof, [0, 6, 0], 16, 8, 2.5);
  model.node('Velin', { position: [-28, 0, -26], mesh: house });
  const low = new MeshData();
  low.box(gravel, [0, 0.05, 0], [90, 0.1, 70]);
  low.box(tank, [-12, 2.6, -22], [6, 5.2, 4]);
  low.box(tank, [12, 2.6, -22], [6, 5.2, 4]);
  model.node('LOD1', { mesh: low });
  const box = new MeshData();
  box.box('Kolizni', [0, 9, 0], [90, 18, 70]);
  model.node('Collider', { mesh: box });
  return model;
}

export function distributionTransformer() {
  const model = new Model('Distribucni transformator');
  const concrete = model.material('Beton sloupu', '#b9b4a8');
  const tank = model.material('Nadrz transformatoru', '#8c958a');
  const radiator = model.material('Chladic', '#747d72');
  const porcelain = model.material('Izolator porcelan', '#e8e6df');
  const steel = model.material('Ocel', '#7d858a');
  model.material('Kolizni', '#ffffff');
  const poles = new MeshData();
  for (const x of [-0.9, 0.9]) poles.lathe(concrete, [x, 0, 0], [[0, 0], [0.18, 0], [0.11, 10], [0, 10]], 8);
  poles.box(steel, [0, 4.2, 0], [2.6, 0.15, 1.2]);
  poles.box(steel, [0, 9.5, 0], [3, 0.14, 0.14]);
  model.node('Sloupy', { mesh: poles });
  const t = new MeshData();
  transformer(t, tank, porcelain, radiator, [0, 4.3, 0], 0.32);
  model.node('Transformator', { mesh: t });
  const pin = new MeshData();
  pin.lathe(porcelain, [0, 0, 0], [[0, 0], [0.05, 0], [0.11, 0.1], [0.05, 0.16], [0.1, 0.26], [0.04, 0.32], [0, 0.34]], 6);
  for (const [name, x] of [['1', -1.2], ['2', 0], ['3', 1.2]]) {
    const insulator = model.node(`Izolator_${name}`, { position: [x, 9.57, 0], mesh: pin });
    model.node(`Link_${name}`, { parent: insulator, position: [0, 0.34, 0] });
  }
  const box = new MeshData();
  box.box('Kolizni', [0, 5, 0], [3, 10, 1.5]);
  model.node('Collider', { mesh: box });
  return model;
}
