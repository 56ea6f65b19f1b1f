// Wind turbine, solar field, hydro plant with its dam and the upper reservoir of a pumped-
// storage plant.
import { MeshData, Model } from '../lib/model.mjs';

export function windTurbine() {
  const model = new Model('Vetrna elektrarna');
  const white = model.material('Bila', '#eef0f1');
  const grey = model.material('Seda', '#c5c9cc');
  const tower = new MeshData();
  tower.lathe(white, [0, 0, 0], [[0, 0], [2.2, 0], [1.3, 100], [0, 100]], 12);
  model.node('Tubus', { mesh: tower });
  const nacelle = new MeshData();
  nacelle.box(white, [0, 0, 2], [3.6, 3.6, 11]);
  const gondola = model.node('Gondola', { position: [0, 101.5, 0], mesh: nacelle });
  const rotor = new MeshData();
  rotor.lathe(grey, [0, 0, 0], [[0, -1.5], [1.6, -1.5], [1.4, 1.5], [0, 2.4]], 10);
  for (let b = 0; b < 3; ++b) {
    const a = (b / 3) * 2 * Math.PI;
    const dir = [Math.sin(a), Math.cos(a), 0];
    const side = [Math.cos(a), -Math.sin(a), 0];
    const at = (r, w, t) => [dir[0] * r + side[0] * w, dir[1] * r + side[1] * w, t];
    // a flat, tapering blade in the rotor plane, both faces
    const quad = [at(1.5, -1.2, 0), at(1.5, 1.2, 0), at(52, 0.3, 0), at(52, -0.3, 0)];
    rotor.face(white, [at(1.5, -1.2, -0.25), at(52, -0.3, -0.1), at(52, 0.3, -0.1), at(1.5, 1.2, -0.25)]);
    rotor.face(white, [at(1.5, 1.2, 0.25), at(52, 0.3, 0.1), at(52, -0.3, 0.1), at(1.5, -1.2, 0.25)]);
    void quad;
  }
  // the rotor turns about its own z axis, facing the wind along -z
  const rotorNode = model.node('Rotor', { parent: gondola, position: [0, 0, -4.8], mesh: rotor });
  model.animation('Otaceni', [{
    node: rotorNode,
    property: 'rotation',
    keys: [0, 1, 2, 3].map((k) => ({ time: k * 2, value: [0, 0, k * 120] })),
  }]);
  model.collider([0, 75, 0], [10, 150, 10]);
  return model;
}

export function solarField() {
  const model = new Model('Fotovoltaicka elektrarna');
  const panel = model.material('Panel', '#233d63');
  const frame = model.material('Ram', '#b8bcc0');
  const mesh = new MeshData();
  const rows = 12;
  const length = 60;
  const spacing = 8;
  // long tables of panels tilted 30 degrees towards the south (-z), on legs every 6 m
  const c = Math.cos(Math.PI / 6);
  const s = Math.sin(Math.PI / 6);
  for (let r = 0; r < rows; ++r) {
    const z = (r - (rows - 1) / 2) * spacing;
    mesh.box(panel, [0, 1.7, z], [length, 0.08, 4], [[1, 0, 0], [0, c, -s], [0, s, c]]);
    for (let x = -length / 2 + 1; x <= length / 2 - 1; x += 6) mesh.beam(frame, [x, 0, z + 1.1], [x, 2.6, z + 1.1], 0.12);
  }
  model.node('Panely', { mesh });
  const low = new MeshData();
  for (let r = 0; r < rows; ++r) low.box(panel, [0, 1.7, (r - (rows - 1) / 2) * spacing], [length, 0.1, 3.5]);
  model.node('LOD1', { mesh: low });
  model.collider([0, 1.5, 0], [length, 3, rows * spacing]);
  return model;
}

export function hydroPlant() {
  const model = new Model('Vodni elektrarna');
  const concrete = model.material('Beton hraze', '#bdb8ad');
  const water = model.material('Voda', '#4f86b5', { alpha: 0.9 });
  const building = model.material('Budova', '#d9d2c2');
  const roof = model.material('Strecha', '#6b3f31');
  const dam = new MeshData();
  // a gravity dam across x: wide at the foot, narrow at the crest; the lake behind it (+z)
  const w = 120;
  dam.face(concrete, [[-w / 2, 0, -12], [-w / 2, 40, -2], [w / 2, 40, -2], [w / 2, 0, -12]]);
  dam.face(concrete, [[w / 2, 0, 4], [w / 2, 40, 2], [-w / 2, 40, 2], [-w / 2, 0, 4]]);
  dam.box(concrete, [0, 40.5, 0], [w, 1, 5]);
  model.node('Hraz', { mesh: dam });
  const lake = new MeshData();
  lake.face(water, [[-w / 2, 37, 3], [-w / 2, 37, 160], [w / 2, 37, 160], [w / 2, 37, 3]]);
  model.node('Nadrz', { mesh: lake });
  const station = new MeshData();
  station.box(building, [0, 6, 0], [30, 12, 14], undefined, { top: false });
  station.gable(roof, [0, 12, 0], 30, 14, 4);
  model.node('Strojovna', { position: [0, 0, -22], mesh: station });
  model.collider([0, 20, 0], [w, 42, 40]);
  return model;
}

export function pumpedStorage() {
  const model = new Model('Horni nadrz')
  const dam = model.material('Hraz', '#a9a49a');
  const water = model.material('Voda', '#3f78a8', { alpha: 0.9 });
  const pipe = model.material('Potrubi', '#6d7378');
  const basin = new MeshData();
  // a ring embankment round the reservoir, inner slope down to the water
  basin.lathe(dam, [0, 0, 0], [[0, -0.1], [110, -0.1], [90, 14], [86, 14], [70, 4]], 32);
  model.node('Hraz', { mesh: basin });
  const lake = new MeshData();
  lake.lathe(water, [0, 0, 0], [[75, 10], [0, 10]], 32);
  model.node('Hladina', { mesh: lake });
  const penstock = new MeshData();
  penstock.tube(pipe, [0, 4, -95], [0, -60, -300], 2.5, 10);
  model.node('Privadec', { mesh: penstock });
  model.collider([0, 7, 0], [220, 14, 220]);
  return model;
}
