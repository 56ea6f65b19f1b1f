// Machines of the assembly puzzle, each part a node of its own at the part's centre with its
// shape in a child "Tvar", so that the part can be moved, hidden and copied by itself:
// - "Puzzle Parni turbina": a steam turbine set with its generator along the x axis;
// - "Puzzle Transformator": a power transformer 110/22 kV.
// The parts are listed in the reverse of the order in which the visitor puts them back (the
// puzzle offers them from the last node to the first). A part with a close-up view has an
// empty child "Pohled" (the point looked at) with "Pohled/Kamera" (where the camera goes).
// Clips: "Disassemble" moves every part from its place to its exploded place, "Assemble" back;
// "Assembled" and "Disassembled" hold the two poses. The materials stay apart (no vertex
// colours): the menu greys a part out by swapping its materials.
import { MeshData, Model, add } from '../lib/model.mjs';

const SHAFT = 3; // height of the turbine's shaft axis
const MOVE = 1.1; // seconds one part takes to move
const STAGGER = 0.12; // seconds between the starts of two parts taken apart
// The assembly lasts as long as the puzzle's zoom to the solving distance that runs with it
// (4 seconds) and a little more, so that the intro text comes once the camera has settled.
const ASSEMBLY = 4.3;

// Adds a part: node `name` at `position` (its grab point) with its shape in the part's own
// frame, built by shape(mesh) into "Tvar" and by axial(mesh) into "Osa", which is turned so
// that its y axis (the axis of lathes) runs along the x axis.
function part(model, parts, { name, position, explode, shape, axial, view }) {
  const node = model.node(name, { position });
  for (const [child, build, rotation] of [['Tvar', shape], ['Osa', axial, [0, 0, 90]]]) {
    if (!build) continue;
    const mesh = new MeshData();
    build(mesh);
    model.node(child, { parent: node, mesh, rotation });
  }
  if (view) {
    const look = model.node('Pohled', { parent: node, position: view.at ?? [0, 0, 0] });
    model.node('Kamera', { parent: look, position: view.camera });
  }
  parts.push({ node, position, exploded: add(position, explode) });
  return node;
}

// The exploded view plays from the first part put back to the last one in reverse: the outer
// parts leave first.
function clips(model, parts) {
  const order = [...parts];
  const keys = (from, to, start) => [
    { time: 0, value: from },
    { time: start, value: from },
    { time: start + MOVE, value: to },
  ];
  const total = (order.length - 1) * STAGGER + MOVE;
  const disassemble = order.map((p, i) => ({
    node: p.node, property: 'translation', keys: [...keys(p.position, p.exploded, i * STAGGER), { time: total, value: p.exploded }],
  }));
  const gap = (ASSEMBLY - MOVE) / Math.max(1, order.length - 1);
  const assemble = order.map((p, i) => ({
    node: p.node,
    property: 'translation',
    keys: [...keys(p.exploded, p.position, (order.length - 1 - i) * gap), { time: ASSEMBLY, value: p.position }],
  }));
  model.animation('Disassemble', disassemble);
  model.animation('Assemble', assemble);
  model.animation('Assembled', parts.map((p) => ({ node: p.node, property: 'translation', keys: [{ time: 0, value: p.position }] })));
  model.animation('Disassembled', parts.map((p) => ({ node: p.node, property: 'translation', keys: [{ time: 0, value: p.exploded }] })));
}

// A ring of blades round the y axis at height y: a thin disc with radial blades.
function bladeWheel(mesh, blade, hub, y, inner, outer, count) {
  mesh.lathe(hub, [0, 0, 0], [[0, y - 0.12], [inner, y - 0.12], [inner, y + 0.12], [0, y + 0.12]], 16);
  for (let k = 0; k < count; ++k) {
    const a = (k / count) * 2 * Math.PI;
    const r = (inner + outer) / 2;
    const radial = [Math.cos(a), 0, Math.sin(a)];
    const tangent = [-Math.sin(a), 0, Math.cos(a)];
    // each blade turned by about 30 degrees about its own radial axis
    const c = Math.cos(0.5);
    const s = Math.sin(0.5);
    const up = [s * tangent[0], c, s * tangent[2]];
    const across = [c * tangent[0], -s, c * tangent[2]];
    mesh.box(blade, [r * Math.cos(a), y, r * Math.sin(a)], [outer - inner, 0.14, 0.05], [radial, up, across]);
  }
}

export function puzzleSteamTurbine() {
  const model = new Model('Puzzle Parni turbina');
  model.vertexColors = false;
  const concrete = model.material('Beton', '#a7a39b');
  const casing = model.material('Skrin', '#2f6f9a');
  const casingDark = model.material('Skrin tmava', '#23587c');
  const steel = model.material('Ocel', '#b9bec4');
  const darkSteel = model.material('Ocel tmava', '#6d747b');
  const blade = model.material('Lopatky', '#d9b45a');
  const red = model.material('Generator', '#c9462f');
  const copper = model.material('Med', '#b8733d');
  const green = model.material('Budic', '#4f8a4a');
  const parts = [];

  // Put back last: the exciter at the generator's free end.
  part(model, parts, {
    name: 'Budic', position: [10.2, SHAFT, 0], explode: [3.5, 1.5, 0],
    axial: (m) => {
      m.cylinder(green, [0, -0.7, 0], 0.85, 1.4, 16);
      m.lathe(darkSteel, [0, 0, 0], [[0, 0.7], [0.4, 0.7], [0.4, 0.9], [0, 0.9]], 10);
    },
    shape: (m) => m.box(darkSteel, [0, 0.2, -1.0], [1.0, 0.8, 0.4]),
    view: { camera: [3, 2.5, -5] },
  });
  part(model, parts, {
    name: 'Stator generatoru', position: [6.1, SHAFT, 0], explode: [0, 4.2, 0],
    shape: (m) => {
      m.box(red, [0, -1.45, 0], [5.2, 1.1, 3.0]);
      m.box(darkSteel, [-2.5, 1.75, 0], [0.25, 0.5, 3.6]);
      m.box(darkSteel, [2.5, 1.75, 0], [0.25, 0.5, 3.6]);
    },
    // the hollow body: outer wall, ends and bore
    axial: (m) => m.lathe(red, [0, 0, 0], [[1.05, -2.6], [1.8, -2.6], [1.8, 2.6], [1.05, 2.6], [1.05, -2.6]], 24),
    view: { camera: [-4, 4, -9] },
  });
  part(model, parts, {
    name: 'Rotor generatoru', position: [6.1, SHAFT, 0], explode: [0, 0, -5.5],
    axial: (m) => {
      m.lathe(steel, [0, 0, 0], [[0, -3.9], [0.3, -3.9], [0.3, 3.4], [0, 3.4]], 12);
      m.lathe(copper, [0, 0, 0], [[0, -2.4], [0.9, -2.4], [0.9, 2.4], [0, 2.4]], 20);
      for (const y of [-2.5, 2.5]) m.lathe(darkSteel, [0, 0, 0], [[0.3, y - 0.12], [0.95, y - 0.1], [0.95, y + 0.1], [0.3, y + 0.12]], 20);
    },
  });
  part(model, parts, {
    name: 'Spojka', position: [2.9, SHAFT, 0], explode: [0, 2.6, -2.5],
    axial: (m) => {
      m.lathe(darkSteel, [0, 0, 0], [[0, -0.3], [0.6, -0.3], [0.6, 0.3], [0, 0.3]], 16);
      for (let k = 0; k < 6; ++k) {
        const a = (k / 6) * 2 * Math.PI;
        m.box(steel, [0.45 * Math.cos(a), 0, 0.45 * Math.sin(a)], [0.12, 0.7, 0.12]);
      }
    },
    view: { camera: [2.5, 2, -4] },
  });
  part(model, parts, {
    name: 'Horni skrin', position: [-2.6, SHAFT + 1.1, 0], explode: [0, 5.5, 0],
    shape: (m) => {
      // high-pressure part at -x, the larger low-pressure part at +x, with steam inlet pipes
      m.box(casing, [-2.65, 0, 0], [3.6, 2.2, 3.0]);
      m.box(casing, [1.85, 0.25, 0], [4.8, 2.7, 4.0]);
      m.box(casingDark, [-0.45, -0.2, 0], [0.8, 1.6, 2.2]);
      m.tube(steel, [-2.65, 1.1, 0.6], [-2.65, 2.4, 0.6], 0.28, 10);
      m.tube(steel, [-2.65, 1.1, -0.6], [-2.65, 2.4, -0.6], 0.28, 10);
      m.tube(steel, [1.85, 1.6, 0], [1.85, 2.8, 0], 0.5, 12);
      for (const x of [-4.5, -0.8, -0.1, 4.3]) m.box(casingDark, [x, -1.05, 0], [0.25, 0.1, 4.1]);
    },
    view: { camera: [-5, 5, -10] },
  });
  part(model, parts, {
    name: 'Lopatky NT', position: [-0.75, SHAFT, 0], explode: [0, 3.3, -3.5],
    axial: (m) => {
      for (const [y, outer] of [[1.6, 1.3], [0.8, 1.45], [0, 1.6], [-0.8, 1.75], [-1.6, 1.9]]) bladeWheel(m, blade, darkSteel, y, 0.32, outer, 18);
    },
  });
  part(model, parts, {
    name: 'Lopatky VT', position: [-5.25, SHAFT, 0], explode: [0, 3.3, 3.5],
    axial: (m) => {
      for (const [y, outer] of [[1.2, 0.85], [0.6, 0.9], [0, 0.95], [-0.6, 1.0], [-1.2, 1.05]]) bladeWheel(m, blade, darkSteel, y, 0.32, outer, 14);
    },
  });
  part(model, parts, {
    name: 'Hridel', position: [-2.55, SHAFT, 0], explode: [0, 2.0, 0],
    axial: (m) => {
      m.lathe(steel, [0, 0, 0], [[0, -5.3], [0.3, -5.3], [0.3, 5.3], [0, 5.3]], 12);
    },
  });
  // a pedestal under the shaft with the bearing shell round it
  const pedestal = (m) => m.box(darkSteel, [0, -1.05, 0], [0.8, 1.9, 1.8]);
  const shell = (m) => m.lathe(steel, [0, 0, 0], [[0.3, -0.35], [0.6, -0.35], [0.6, 0.35], [0.3, 0.35]], 14);
  part(model, parts, { name: 'Lozisko zadni', position: [2.2, SHAFT, 0], explode: [0, 0, 3.8], shape: pedestal, axial: shell });
  part(model, parts, { name: 'Lozisko predni', position: [-7.6, SHAFT, 0], explode: [0, 0, 3.8], shape: pedestal, axial: shell });
  part(model, parts, {
    name: 'Spodni skrin', position: [-2.6, SHAFT - 1.0, 0], explode: [0, 0, -5],
    shape: (m) => {
      m.box(casing, [-2.65, 0, 0], [3.6, 2.0, 3.0]);
      m.box(casing, [1.85, -0.2, 0], [4.8, 2.4, 4.0]);
      m.box(casingDark, [-0.45, 0, 0], [0.8, 1.4, 2.2]);
      m.box(casingDark, [1.85, -1.5, 0], [3.6, 0.6, 3.0]);
    },
  });
  // Put back first (already in place): the foundation block.
  part(model, parts, {
    name: 'Zaklad', position: [1.2, 0.5, 0], explode: [0, 0, 0],
    shape: (m) => m.box(concrete, [0, 0, 0], [19.5, 1, 4.8]),
  });
  clips(model, parts);
  return model;
}

export function puzzleTransformer() {
  const model = new Model('Puzzle Transformator');
  model.vertexColors = false;
  const concrete = model.material('Beton', '#a7a39b');
  const rail = model.material('Kolejnice', '#55595e');
  const tank = model.material('Nadoba', '#7f8b78');
  const tankDark = model.material('Nadoba tmava', '#66715f');
  const core = model.material('Jadro', '#5a6068');
  const copper = model.material('Med', '#b8733d');
  const insulation = model.material('Izolace', '#d8c9a4');
  const porcelain = model.material('Porcelan', '#8a4b32');
  const steel = model.material('Ocel', '#b9bec4');
  const parts = [];
  const phases = [-2.2, 0, 2.2];

  part(model, parts, {
    name: 'Radiatory leve', position: [0, 3.2, -3.0], explode: [0, 0, -4],
    shape: (m) => {
      for (let i = 0; i < 7; ++i) m.box(tankDark, [-2.4 + i * 0.8, 0, -0.5], [0.12, 3.6, 1.0]);
      m.tube(steel, [-2.8, 1.6, 0], [2.8, 1.6, 0], 0.15, 8);
      m.tube(steel, [-2.8, -1.6, 0], [2.8, -1.6, 0], 0.15, 8);
    },
  });
  part(model, parts, {
    name: 'Radiatory prave', position: [0, 3.2, 3.0], explode: [0, 0, 4],
    shape: (m) => {
      for (let i = 0; i < 7; ++i) m.box(tankDark, [-2.4 + i * 0.8, 0, 0.5], [0.12, 3.6, 1.0]);
      m.tube(steel, [-2.8, 1.6, 0], [2.8, 1.6, 0], 0.15, 8);
      m.tube(steel, [-2.8, -1.6, 0], [2.8, -1.6, 0], 0.15, 8);
    },
  });
  part(model, parts, {
    name: 'Konzervator', position: [-1.5, 7.0, -1.6], explode: [0, 3, -2],
    shape: (m) => {
      m.tube(tank, [-2.2, 0, 0], [2.2, 0, 0], 0.65, 16);
      m.lathe(tank, [0, 0, 0], [[0, -0.02], [0.65, 0]], 16);
      m.box(tankDark, [-2.2, 0, 0], [0.06, 1.3, 1.3]);
      m.box(tankDark, [2.2, 0, 0], [0.06, 1.3, 1.3]);
      m.tube(steel, [1.5, -0.6, 0], [1.5, -1.6, 0.9], 0.1, 6);
      m.beam(steel, [-1.5, -0.6, 0], [-1.5, -1.9, 0.6], 0.15);
      m.beam(steel, [1.0, -0.6, 0], [1.0, -1.9, 0.6], 0.15);
    },
    view: { camera: [-2, 2, -6] },
  });
  part(model, parts, {
    name: 'Pruchodky NN', position: [0, 5.55, 1.0], explode: [0, 3.5, 1.5],
    shape: (m) => {
      for (const x of phases) {
        m.cylinder(porcelain, [x, 0, 0], 0.18, 0.9, 8);
        m.cylinder(steel, [x, 0.9, 0], 0.06, 0.25, 6);
      }
    },
  });
  part(model, parts, {
    name: 'Pruchodky VN', position: [0, 5.55, -0.4], explode: [0, 4.5, -0.5],
    shape: (m) => {
      for (const x of phases) {
        // sheds along the porcelain body
        const profile = [[0.28, 0]];
        for (let k = 0; k < 7; ++k) profile.push([0.42, 0.25 + k * 0.32], [0.24, 0.4 + k * 0.32]);
        profile.push([0.2, 2.6], [0, 2.6]);
        m.lathe(porcelain, [x, 0, 0], profile, 12);
        m.cylinder(steel, [x, 2.6, 0], 0.08, 0.35, 6);
      }
    },
    view: { camera: [-3, 3, -6] },
  });
  part(model, parts, {
    name: 'Viko', position: [0, 5.4, 0], explode: [0, 3.0, 0],
    shape: (m) => {
      m.box(tankDark, [0, 0, 0], [6.8, 0.3, 4.0]);
    },
  });
  part(model, parts, {
    name: 'Nadoba', position: [0, 3.2, 0], explode: [0, 0, 6.5],
    shape: (m) => {
      // an open tank: bottom and four walls
      m.box(tank, [0, -2.05, 0], [6.6, 0.2, 3.8]);
      m.box(tank, [0, 0, -1.85], [6.6, 4.3, 0.1]);
      m.box(tank, [0, 0, 1.85], [6.6, 4.3, 0.1]);
      m.box(tank, [-3.25, 0, 0], [0.1, 4.3, 3.6]);
      m.box(tank, [3.25, 0, 0], [0.1, 4.3, 3.6]);
      for (const x of [-2.2, 0, 2.2]) m.box(tankDark, [x, 0, -1.93], [0.2, 4.3, 0.08]);
    },
    view: { camera: [4, 3, -8] },
  });
  part(model, parts, {
    name: 'Vinuti', position: [0, 3.0, 0], explode: [0, 5.5, -3],
    shape: (m) => {
      for (const x of phases) {
        m.lathe(insulation, [x, -1.5, 0], [[0.5, 0], [0.78, 0], [0.78, 3.0], [0.5, 3.0]], 20);
        m.lathe(copper, [x, -1.35, 0], [[0.8, 0], [1.0, 0], [1.0, 2.7], [0.8, 2.7], [0.8, 0]], 20);
      }
    },
    view: { camera: [2, 2.5, -6] },
  });
  part(model, parts, {
    name: 'Jadro', position: [0, 3.0, 0], explode: [0, 0, -5.5],
    shape: (m) => {
      for (const x of phases) m.box(core, [x, 0, 0], [0.8, 3.0, 0.8]);
      m.box(core, [0, 1.9, 0], [5.4, 0.8, 0.8]);
      m.box(core, [0, -1.9, 0], [5.4, 0.8, 0.8]);
      m.box(steel, [0, 2.4, 0.5], [5.6, 0.2, 0.1]);
      m.box(steel, [0, -2.4, 0.5], [5.6, 0.2, 0.1]);
    },
  });
  part(model, parts, {
    name: 'Zaklad', position: [0, 0.45, 0], explode: [0, 0, 0],
    shape: (m) => {
      m.box(concrete, [0, -0.2, 0], [9.5, 0.5, 8]);
      for (const z of [-1.2, 1.2]) m.box(rail, [0, 0.15, z], [8.5, 0.2, 0.25]);
      m.box(rail, [0, 0.45, 0], [6.2, 0.4, 3.2]);
    },
  });
  clips(model, parts);
  return model;
}
