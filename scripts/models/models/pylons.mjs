// The 400 kV (suspension and tension) and 110 kV lattice pylons and the 22 kV concrete pole. The line runs along the
// pylon's z axis, cross-arms along x. Link points ("Link_L1", "Link_Zem_1", ...) are where the
// conductors attach; each phase hangs on its own insulator node ("Izolator_L1"), which a joint
// can turn. "LOD1" holds the lower level of detail (the lattice with fewer panels, no
// insulators), "LOD2" the lowest (solid legs and arms), "Collider" the box for taps.
import { MeshData, Model } from '../lib/model.mjs';
import { crossArm, insulatorString, latticeBody, pinInsulators } from './lattice.mjs';

function addInsulators(model, parent, phases, string, length) {
  for (const [name, x, y] of phases) {
    const holder = model.node(`Izolator_${name}`, { parent, position: [x, y, 0], mesh: string });
    model.node(`Link_${name}`, { parent: holder, position: [0, -length, 0] });
  }
}

// The lower levels of detail: "LOD1" the body's lattice of lattice(true), taking over while the
// pylon is under an eighth of the screen's height (the insulators it lacks are then a few
// pixels), "LOD2" four legs as thin slabs meeting at the top and the arms as flat bars.
function lowerDetail(model, steel, lattice, { height, base, top, arms }) {
  model.node('LOD1', { mesh: lattice(true), extras: { screenHeight: 0.12 } });
  const mesh = new MeshData();
  for (const [sx, sz] of [[-1, -1], [1, -1], [1, 1], [-1, 1]])
    mesh.beam(steel, [sx * base, 0, sz * base], [sx * top, height, sz * top], 0.5);
  for (const [y, reach] of arms) mesh.box(steel, [0, y + 0.5, 0], [reach * 2, 1, 1.2]);
  model.node('LOD2', { mesh });
}

// Of a lattice's panels or an arm's bays, those of the lower level (coarse): about half.
const fewer = (count, coarse) => (coarse ? Math.ceil(count / 2) : count);

const phases400 = [['L1', -7, 34], ['R1', 7, 34], ['L2', -6.2, 26], ['L3', -12, 26], ['R2', 6.2, 26], ['R3', 12, 26]];

// The body of the 400 kV pylons: two cross-arms, the earth wire's peak on top.
function tower400(model, steel, { strong }) {
  const leg = strong ? 0.5 : 0.4;
  const lattice = (coarse) => {
    const body = new MeshData();
    const panels = (n) => fewer(n, coarse);
    latticeBody(body, steel, { y0: 0, y1: 26, w0: strong ? 5.2 : 4.2, w1: 1.3, panels: panels(6), leg, brace: 0.16 });
    latticeBody(body, steel, { y0: 26, y1: 36, w0: 1.3, w1: 0.9, panels: panels(2), leg: 0.32, brace: 0.14 });
    latticeBody(body, steel, { y0: 36, y1: 42, w0: 0.9, w1: 0.15, panels: 1, leg: 0.26, brace: 0.12 });
    crossArm(body, steel, { y: 26, w: 1.3, reach: 12.5, depth: 2.6, chord: 0.3, brace: 0.14, bays: panels(4) });
    crossArm(body, steel, { y: 34, w: 0.95, reach: 7.5, depth: 2, chord: 0.28, brace: 0.13, bays: panels(3) });
    return body;
  };
  const tower = model.node('Telo', { mesh: lattice(false) });
  model.node('Link_Zem_1', { parent: tower, position: [0, 42, 0] });
  lowerDetail(model, steel, lattice, { height: 42, base: strong ? 5.2 : 4.2, top: 0.6, arms: [[26, 12.5], [34, 7.5]] });
  model.collider([0, 21, 0], [25, 42, 4]);
  return tower;
}

// A suspension pylon: each phase hangs on one string.
export function pylon400() {
  const model = new Model('Stozar 400 kV');
  const steel = model.material('Ocel stozaru', '#a3abb0');
  const glass = model.material('Izolator sklo', '#5e8f83');
  const tower = tower400(model, steel, { strong: false });
  addInsulators(model, tower, phases400, insulatorString(glass, 4.6, 4, 0.3), 4.6);
  return model;
}

// A tension pylon where the line is anchored: each phase ends on a string towards the previous
// pylon at +z ("Link_L1in") and starts again on one towards the next at -z ("Link_L1out"); a
// bridge hangs between them below the arm ("Link_bridge_L1a" - "b" - "c").
export function tensionPylon400() {
  const model = new Model('Stozar 400 kV kotevni');
  const steel = model.material('Ocel stozaru', '#a3abb0');
  const glass = model.material('Izolator sklo', '#5e8f83');
  const tower = tower400(model, steel, { strong: true });
  const length = 4.2;
  const string = insulatorString(glass, length, 4, 0.3);
  for (const [name, x, y] of phases400) {
    for (const [side, tilt] of [['in', -80], ['out', 80]]) {
      // the string leans out along the line, nearly level
      const holder = model.node(`Izolator_${name}${side}`, { parent: tower, position: [x, y, 0], rotation: [tilt, 0, 0], mesh: string });
      model.node(`Link_${name}${side}`, { parent: holder, position: [0, -length, 0] });
    }
    const reach = length * Math.sin((80 * Math.PI) / 180);
    const drop = length * Math.cos((80 * Math.PI) / 180);
    model.node(`Link_bridge_${name}a`, { parent: tower, position: [x, y - drop, reach] });
    model.node(`Link_bridge_${name}b`, { parent: tower, position: [x, y - 3, 0] });
    model.node(`Link_bridge_${name}c`, { parent: tower, position: [x, y - drop, -reach] });
  }
  return model;
}

export function pylon110() {
  const model = new Model('Stozar 110 kV');
  const steel = model.material('Ocel stozaru', '#a3abb0');
  const glass = model.material('Izolator sklo', '#5e8f83');
  const lattice = (coarse) => {
    const body = new MeshData();
    const panels = (n) => fewer(n, coarse);
    latticeBody(body, steel, { y0: 0, y1: 17, w0: 2.4, w1: 0.8, panels: panels(5), leg: 0.3, brace: 0.12 });
    latticeBody(body, steel, { y0: 17, y1: 28, w0: 0.8, w1: 0.6, panels: panels(3), leg: 0.24, brace: 0.1 });
    latticeBody(body, steel, { y0: 28, y1: 31, w0: 0.6, w1: 0.1, panels: 1, leg: 0.2, brace: 0.1 });
    crossArm(body, steel, { y: 18, w: 0.78, reach: 4.2, depth: 1.2, chord: 0.2, brace: 0.1, bays: panels(2) });
    crossArm(body, steel, { y: 22, w: 0.72, reach: 5.6, depth: 1.3, chord: 0.2, brace: 0.1, bays: panels(3) });
    crossArm(body, steel, { y: 26, w: 0.65, reach: 4.2, depth: 1.2, chord: 0.2, brace: 0.1, bays: panels(2) });
    return body;
  };
  const tower = model.node('Telo', { mesh: lattice(false) });
  model.node('Link_Zem_1', { parent: tower, position: [0, 31, 0] });
  const string = insulatorString(glass, 1.8, 3, 0.17);
  addInsulators(model, tower, [
    ['L1', -4, 26], ['R1', 4, 26], ['L2', -5.4, 22], ['R2', 5.4, 22], ['L3', -4, 18], ['R3', 4, 18],
  ], string, 1.8);
  lowerDetail(model, steel, lattice, { height: 31, base: 2.4, top: 0.4, arms: [[18, 4.2], [22, 5.6], [26, 4.2]] });
  model.collider([0, 15.5, 0], [12, 31, 4]);
  return model;
}

export function pole22() {
  const model = new Model('Sloup 22 kV');
  const concrete = model.material('Beton sloupu', '#b9b4a8');
  const steel = model.material('Ocel konzoly', '#7d858a');
  const porcelain = model.material('Izolator porcelan', '#e8e6df');
  const pole = new MeshData();
  pole.lathe(concrete, [0, 0, 0], [[0, 0], [0.2, 0], [0.12, 11], [0, 11]], 8);
  pole.box(steel, [0, 10.6, 0], [2.6, 0.14, 0.14]);
  pole.beam(steel, [-0.9, 10.55, 0], [0, 9.8, 0], 0.08);
  pole.beam(steel, [0.9, 10.55, 0], [0, 9.8, 0], 0.08);
  model.node('Sloup', { mesh: pole });
  pinInsulators(model, porcelain, [['1', -1.2, 10.67], ['2', 0, 11.0], ['3', 1.2, 10.67]]);
  const low = new MeshData();
  low.box(concrete, [0, 5.5, 0], [0.3, 11, 0.3]);
  low.box(steel, [0, 10.6, 0], [2.6, 0.14, 0.14]);
  model.node('LOD1', { mesh: low, extras: { screenHeight: 0.05 } });
  model.collider([0, 5.7, 0], [2.8, 11.4, 1]);
  return model;
}
