// Substation (transformers, busbars, line portals) and the distribution transformer on a pole.
import { MeshData, Model } from '../lib/model.mjs';
import { pinInsulators, portal } from './lattice.mjs';

// A power transformer: tank, radiators, conservator and three bushings, s times the size of a
// 22/0,4 kV one.
export function transformer(mesh, tank, porcelain, radiator, [x, y, z], s) {
  mesh.box(tank, [x, y + 2.2 * s, z], [5 * s, 4.4 * s, 3.2 * s]);
  mesh.box(radiator, [x, y + 2 * s, z - 2.2 * s], [4.4 * s, 3.4 * s, 1.2 * s]);
  mesh.box(tank, [x, y + 5 * s, z + 0.8 * s], [4.6 * s, 1 * s, 1 * s]);
  for (const dx of [-1.5, 0, 1.5]) mesh.tube(porcelain, [x + dx * s, y + 4.4 * s, z], [x + dx * s, y + 6.8 * s, z], 0.2 * s, 6);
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
  const ground = new MeshData();
  ground.box(gravel, [0, 0.05, 0], [90, 0.1, 70], undefined, { bottom: false });
  model.node('Plocha', { mesh: ground });
  // 400 kV portal at +z (line in), 110 kV portal at +x (line out)
  portal(model, steel, {
    name: 'Portal 400 kV', position: [0, 0, 30], height: 18,
    phases: [['L1', -7], ['L2', -6.2], ['L3', -12], ['R1', 7], ['R2', 6.2], ['R3', 12], ['Zem_1', 0]],
  });
  portal(model, steel, {
    name: 'Portal 110 kV', position: [40, 0, 10], rotation: [0, 90, 0], height: 14,
    phases: [['L1', -4], ['L2', -5.4], ['L3', -4], ['R1', 4], ['R2', 5.4], ['R3', 4]],
  });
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
  model.collider([0, 9, 0], [90, 18, 70]);
  return model;
}

export function distributionTransformer() {
  const model = new Model('Distribucni transformator');
  const concrete = model.material('Beton sloupu', '#b9b4a8');
  const tank = model.material('Nadrz transformatoru', '#8c958a');
  const radiator = model.material('Chladic', '#747d72');
  const porcelain = model.material('Izolator porcelan', '#e8e6df');
  const steel = model.material('Ocel', '#7d858a');
  const poles = new MeshData();
  for (const x of [-0.9, 0.9]) poles.lathe(concrete, [x, 0, 0], [[0, 0], [0.18, 0], [0.11, 10], [0, 10]], 8);
  poles.box(steel, [0, 4.2, 0], [2.6, 0.15, 1.2]);
  poles.box(steel, [0, 9.5, 0], [3, 0.14, 0.14]);
  model.node('Sloupy', { mesh: poles });
  const t = new MeshData();
  transformer(t, tank, porcelain, radiator, [0, 4.3, 0], 0.32);
  model.node('Transformator', { mesh: t });
  pinInsulators(model, porcelain, [['1', -1.2, 9.57], ['2', 0, 9.57], ['3', 1.2, 9.57]]);
  model.collider([0, 5, 0], [3, 10, 1.5]);
  return model;
}
