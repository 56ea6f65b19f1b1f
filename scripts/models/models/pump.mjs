// The pump of the pump task: a vertical coolant pump with its motor on top, built from six parts
// that the player mounts one by one. "Dily/<id>" are the parts (hidden until mounted), "Mista/<id>"
// their places: a faint outline of each part, the node's origin being where its drop place
// shows on screen. The casing and the motor's stator are cut open towards the viewer (the
// quarter round 250 degrees, -z and a little -x) so that the impeller and the motor's rotor show.
import { MeshData, Model, cross, dot, norm, sub } from '../lib/model.mjs';

const CutFrom = 200;
const CutTo = 300;

// A polygon whose front faces `outward`, whatever the order of `points`.
function faceTowards(mesh, material, points, outward) {
  const n = cross(sub(points[1], points[0]), sub(points[2], points[0]));
  mesh.face(material, dot(n, outward) >= 0 ? points : [...points].reverse());
}

// A surface of revolution round the y axis from angle `from` to `to` (degrees, growing from +x
// towards +z), smooth round, profile [[radius, height], ...]; `inward` turns its front inwards.
function sweep(mesh, material, profile, from, to, segments, inward = false) {
  const p = mesh.part(material);
  for (let k = 0; k + 1 < profile.length; ++k) {
    const [r0, y0] = profile[k];
    const [r1, y1] = profile[k + 1];
    const sign = inward ? -1 : 1;
    const slope = [sign * (y1 - y0), sign * -(r1 - r0)];
    const sl = Math.hypot(slope[0], slope[1]) || 1;
    const base = p.positions.length / 3;
    for (let i = 0; i <= segments; ++i) {
      const a = ((from + ((to - from) * i) / segments) * Math.PI) / 180;
      const n = [(Math.cos(a) * slope[0]) / sl, slope[1] / sl, (Math.sin(a) * slope[0]) / sl];
      p.positions.push(r0 * Math.cos(a), y0, r0 * Math.sin(a));
      p.normals.push(...n);
      p.positions.push(r1 * Math.cos(a), y1, r1 * Math.sin(a));
      p.normals.push(...n);
    }
    for (let i = 0; i < segments; ++i) {
      const a0 = base + i * 2;
      const a1 = a0 + 2;
      if (inward) p.indices.push(a0, a1 + 1, a0 + 1, a0, a1, a1 + 1);
      else p.indices.push(a0, a0 + 1, a1 + 1, a0, a1 + 1, a1);
    }
  }
}

const at = (r, y, deg) => [r * Math.cos((deg * Math.PI) / 180), y, r * Math.sin((deg * Math.PI) / 180)];

// A thick-walled body of revolution from levels [[height, outer radius, inner radius], ...]
// (bottom up), closed by rings at the bottom and the top; cut open between CutFrom and CutTo
// when `cut`, the cut faces in `cutMaterial`, the inside in `innerMaterial`.
function shell(mesh, material, levels, segments, { cut = false, innerMaterial = material, cutMaterial = material } = {}) {
  const from = cut ? CutTo : 0;
  const to = cut ? CutFrom + 360 : 360;
  const count = Math.max(4, Math.round((segments * (to - from)) / 360));
  sweep(mesh, material, levels.map(([y, ro]) => [ro, y]), from, to, count);
  sweep(mesh, innerMaterial, levels.map(([y, , ri]) => [ri, y]), from, to, count, true);
  const ring = (level, up) => {
    const [y, ro, ri] = level;
    sweep(mesh, material, up ? [[ro, y], [ri, y]] : [[ri, y], [ro, y]], from, to, count);
  };
  ring(levels[0], false);
  ring(levels[levels.length - 1], true);
  if (!cut) return;
  for (const [deg, side] of [[from, -1], [to, 1]]) {
    const a = (deg * Math.PI) / 180;
    const outward = [-Math.sin(a) * side, 0, Math.cos(a) * side];
    for (let k = 0; k + 1 < levels.length; ++k) {
      const [y0, o0, i0] = levels[k];
      const [y1, o1, i1] = levels[k + 1];
      if (o0 - i0 < 1e-4 && o1 - i1 < 1e-4) continue;
      faceTowards(mesh, cutMaterial, [at(i0, y0, deg), at(o0, y0, deg), at(o1, y1, deg), at(i1, y1, deg)], outward);
    }
  }
}

// A round pipe stub along `axis` (unit, horizontal) from `start` with a flange at its end.
function nozzle(mesh, material, start, axis, length, radius) {
  const end = start.map((v, i) => v + axis[i] * length);
  mesh.tube(material, start, end, radius, 16);
  const flange = end.map((v, i) => v - axis[i] * 0.08);
  mesh.tube(material, flange, end, radius + 0.1, 16);
  const side = norm(cross([0, 1, 0], axis));
  const disc = (centre, r, facing) => {
    const points = [];
    for (let i = 0; i < 16; ++i) {
      const a = (i / 16) * 2 * Math.PI;
      points.push(centre.map((v, k) => v + (side[k] * Math.cos(a) + [0, 1, 0][k] * Math.sin(a)) * r));
    }
    faceTowards(mesh, material, points, facing);
  };
  disc(end, radius + 0.1, axis);
  disc(flange, radius + 0.1, axis.map((v) => -v));
}

// Vertical ribs round a cylinder of radius r between heights y0 and y1, outside the cut.
function ribs(mesh, material, r, y0, y1, count, depth) {
  for (let i = 0; i < count; ++i) {
    const deg = (i / count) * 360;
    const inCut = deg > CutFrom - 6 && deg < CutTo + 6;
    if (inCut) continue;
    const a = (deg * Math.PI) / 180;
    const out = [Math.cos(a), 0, Math.sin(a)];
    const tangent = [-Math.sin(a), 0, Math.cos(a)];
    mesh.box(material, [out[0] * (r + depth / 2), (y0 + y1) / 2, out[2] * (r + depth / 2)], [depth, y1 - y0, 0.04], [out, [0, 1, 0], tangent]);
  }
}

export function pump() {
  const model = new Model('Cerpadlo');
  const concrete = model.material('Beton', '#a7a39b');
  const casing = model.material('Teleso', '#2f6f9a');
  const casingInside = model.material('Teleso uvnitr', '#1d4664');
  const cutFace = model.material('Rez', '#a3acb4');
  const steel = model.material('Ocel', '#b9bec4');
  const bronze = model.material('Bronz', '#c9a44c');
  const rubber = model.material('Tesneni', '#3a3a3e');
  const support = model.material('Nosna konstrukce', '#7b8a5e');
  const bearing = model.material('Lozisko', '#8f99a4');
  const motor = model.material('Motor', '#4a6a90');
  const copper = model.material('Vinuti', '#b8682f');
  const ghost = model.material('Obrys', '#fdeecf', { alpha: 0.14 });

  const base = new MeshData();
  base.box(concrete, [0, 0.15, 0], [3.4, 0.3, 2.6]);
  model.node('Zaklad', { mesh: base });

  const parts = model.node('Dily');
  const part = (id, mesh) => model.node(id, { parent: parts, mesh });

  // the shaft with the impeller at its foot and the motor's rotor at its head
  const rotor = new MeshData();
  rotor.cylinder(steel, [0, 0.5, 0], 0.08, 3.1, 10);
  rotor.lathe(bronze, [0, 0, 0], [[0, 0.5], [0.2, 0.5], [0.16, 1.02], [0, 1.02]], 14);
  rotor.lathe(bronze, [0, 0, 0], [[0, 0.5], [0.64, 0.5], [0.64, 0.56], [0.15, 0.62]], 20);
  for (let b = 0; b < 7; ++b) {
    const deg = (b / 7) * 360;
    for (const [r0, r1, bend] of [[0.17, 0.4, 0], [0.4, 0.63, 18]]) {
      const a = ((deg + bend) * Math.PI) / 180;
      const out = [Math.cos(a), 0, Math.sin(a)];
      const r = (r0 + r1) / 2;
      rotor.box(bronze, [out[0] * r, 0.72, out[2] * r], [r1 - r0 + 0.04, 0.32, 0.04], [out, [0, 1, 0], [-out[2], 0, out[0]]]);
    }
  }
  rotor.cylinder(copper, [0, 2.78, 0], 0.3, 0.72, 16);
  for (let b = 0; b < 12; ++b) {
    const a = (b / 12) * 2 * Math.PI;
    rotor.box(steel, [Math.cos(a) * 0.3, 3.14, Math.sin(a) * 0.3], [0.03, 0.74, 0.05], [[Math.cos(a), 0, Math.sin(a)], [0, 1, 0], [-Math.sin(a), 0, Math.cos(a)]]);
  }
  part('00_Rotor', rotor);

  // the thrust bearing: its housing and the collar on the shaft
  const thrust = new MeshData();
  shell(thrust, bearing, [[2.3, 0.5, 0.09], [2.36, 0.5, 0.09], [2.4, 0.42, 0.09], [2.52, 0.42, 0.09], [2.56, 0.5, 0.09], [2.62, 0.5, 0.09]], 24);
  thrust.lathe(steel, [0, 0, 0], [[0.09, 2.41], [0.46, 2.43], [0.46, 2.49], [0.09, 2.51]], 24);
  part('01_AxialniLozisko', thrust);

  // the shaft seals: a stack of packings round the shaft
  const seals = new MeshData();
  const stack = [];
  for (let k = 0; k < 5; ++k) stack.push([1.44 + k * 0.08, k % 2 ? 0.2 : 0.26]);
  for (const [y, r] of stack) shell(seals, r > 0.22 ? steel : rubber, [[y, r, 0.085], [y + 0.08, r, 0.085]], 18);
  part('02_Ucpavky', seals);

  // the pump's mounting: legs on the foundation holding the casing, and the frame from the
  // casing up to the bearing and the motor
  const mounting = new MeshData();
  shell(mounting, support, [[1.36, 0.62, 0.3], [1.44, 0.62, 0.3]], 24);
  shell(mounting, support, [[2.22, 0.62, 0.3], [2.3, 0.62, 0.3]], 24);
  for (const deg of [45, 135, 315]) {
    mounting.beam(support, at(0.56, 1.44, deg), at(0.56, 2.22, deg), 0.08);
  }
  for (const deg of [20, 160, 90]) {
    mounting.beam(support, at(1.25, 0.3, deg), at(0.82, 1.05, deg), 0.12);
    mounting.box(support, at(1.25, 0.34, deg), [0.32, 0.08, 0.32]);
  }
  part('03_UlozeniCerpadla', mounting);

  // the motor's stator: a ribbed, cut-open housing lined with copper windings
  const stator = new MeshData();
  shell(stator, motor, [[2.62, 0.62, 0.36], [3.56, 0.62, 0.36], [3.56, 0.62, 0.09], [3.66, 0.56, 0.09]], 32, {
    cut: true,
    innerMaterial: copper,
    cutMaterial: cutFace,
  });
  ribs(stator, motor, 0.62, 2.66, 3.5, 20, 0.07);
  part('04_StatorElektromotor', stator);

  // the pump's casing, round and cut open, with the suction and the discharge nozzles
  const body = new MeshData();
  shell(body, casing, [[0.3, 0.5, 0], [0.4, 0.6, 0], [0.52, 0.86, 0.54], [0.9, 0.96, 0.86], [1.2, 0.8, 0.7], [1.3, 0.5, 0.16], [1.38, 0.5, 0.16]], 32, {
    cut: true,
    innerMaterial: casingInside,
    cutMaterial: cutFace,
  });
  nozzle(body, casing, [0.9, 0.86, 0], [1, 0, 0], 0.75, 0.24);
  nozzle(body, casing, [0, 0.62, 0.78], [0, 0, 1], 0.6, 0.2);
  part('05_TelesoCerpadla', body);

  // the places: a faint outline of each part (a profile round the shaft, in the model's
  // frame) under a node whose origin is where the part's drop place shows on screen
  const places = model.node('Mista');
  const place = (id, anchor, profile) => {
    const mesh = new MeshData();
    mesh.lathe(ghost, anchor.map((v) => -v), profile, 20);
    model.node(id, { parent: places, position: anchor, mesh });
  };
  const envelope = (y0, y1, r) => [[0, y0], [r, y0], [r, y1], [0, y1]];
  place('00_Rotor', [0, 0.76, 0], envelope(0.5, 1.02, 0.64));
  place('01_AxialniLozisko', [0, 2.46, 0], envelope(2.3, 2.62, 0.5));
  place('02_Ucpavky', [0, 1.64, 0], envelope(1.44, 1.84, 0.26));
  place('03_UlozeniCerpadla', [-1.0, 0.66, 0], envelope(1.36, 2.3, 0.62));
  place('04_StatorElektromotor', [0, 3.14, 0], envelope(2.62, 3.66, 0.62));
  place('05_TelesoCerpadla', [1.4, 0.86, 0], [[0, 0.3], [0.5, 0.3], [0.86, 0.52], [0.96, 0.9], [0.8, 1.2], [0.5, 1.38], [0, 1.38]]);
  return model;
}
