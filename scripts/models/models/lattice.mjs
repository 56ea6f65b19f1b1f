// Steel structures of the grid: lattice towers (a square body of four legs with zig-zag
// bracing, trussed cross-arms), insulators and the portal frames where lines end.
import { MeshData, lerp } from '../lib/model.mjs';

// The body from y0 to y1, half-widths w0 at the bottom and w1 at the top, in panels.
export function latticeBody(mesh, material, { y0, y1, w0, w1, panels, leg, brace }) {
  const corner = (y, sx, sz) => {
    const t = (y - y0) / (y1 - y0);
    const w = w0 + (w1 - w0) * t;
    return [sx * w, y, sz * w];
  };
  const corners = [[-1, -1], [1, -1], [1, 1], [-1, 1]];
  for (let p = 0; p < panels; ++p) {
    const ya = y0 + ((y1 - y0) * p) / panels;
    const yb = y0 + ((y1 - y0) * (p + 1)) / panels;
    for (let c = 0; c < 4; ++c) {
      const [sx, sz] = corners[c];
      const [nx, nz] = corners[(c + 1) % 4];
      mesh.beam(material, corner(ya, sx, sz), corner(yb, sx, sz), leg);
      mesh.beam(material, corner(yb, sx, sz), corner(yb, nx, nz), brace);
      // one diagonal a panel, leaning the other way in the next: a zig-zag up each face
      if (p % 2) mesh.beam(material, corner(ya, sx, sz), corner(yb, nx, nz), brace);
      else mesh.beam(material, corner(ya, nx, nz), corner(yb, sx, sz), brace);
    }
  }
}

// A cross-arm along x from the body (half-width w at height y) out to reach on both sides:
// two bottom chords, one top chord rising to depth at the body, zig-zag diagonals.
export function crossArm(mesh, material, { y, w, reach, depth, chord, brace, bays = 4 }) {
  for (const side of [-1, 1]) {
    const tip = [side * reach, y, 0];
    const front = [side * w, y, -w];
    const back = [side * w, y, w];
    const top = [side * w, y + depth, 0];
    mesh.beam(material, front, tip, chord);
    mesh.beam(material, back, tip, chord);
    mesh.beam(material, top, tip, chord);
    for (let b = 1; b < bays; ++b) {
      const t = b / bays;
      const f = lerp(front, tip, t);
      const k = lerp(back, tip, t);
      const u = lerp(top, tip, t);
      mesh.beam(material, f, k, brace);
      mesh.beam(material, f, u, brace);
      mesh.beam(material, k, u, brace);
    }
  }
}

// A suspension insulator string hanging from its node's origin down to length: a rod with
// glass discs.
export function insulatorString(material, length, discs, radius) {
  const mesh = new MeshData();
  const profile = [[0, -length]];
  const step = (length * 0.8) / discs;
  for (let i = 0; i < discs; ++i) {
    const y = -length * 0.9 + i * step;
    profile.push([radius * 0.25, y], [radius, y + step * 0.3], [radius * 0.25, y + step * 0.6]);
  }
  profile.push([radius * 0.2, -length * 0.1], [radius * 0.2, 0], [0, 0]);
  mesh.lathe(material, [0, 0, 0], profile, 4);
  return mesh;
}

// The three phases' pin insulators of a distribution line on a cross-arm, link points on top:
// [[name, x, y], ...] below parent (the model's root by default).
export function pinInsulators(model, material, places, parent) {
  const pin = new MeshData();
  pin.lathe(material, [0, 0, 0], [[0, 0], [0.05, 0], [0.11, 0.1], [0.05, 0.16], [0.1, 0.26], [0.04, 0.32], [0, 0.34]], 6);
  for (const [name, x, y] of places) {
    const insulator = model.node(`Izolator_${name}`, { parent, position: [x, y, 0], mesh: pin });
    model.node(`Link_${name}`, { parent: insulator, position: [0, 0.34, 0] });
  }
}

// A portal frame across x where a line ends, with a link point for each phase [[name, x], ...]
// under its beam; the line comes in along its z axis.
export function portal(model, material, { name, parent, position, rotation, phases, height }) {
  const mesh = new MeshData();
  const half = Math.max(...phases.map((p) => Math.abs(p[1]))) + 2;
  for (const sx of [-1, 1]) {
    mesh.beam(material, [sx * half - 0.6, 0, 0], [sx * half, height, 0], 0.45);
    mesh.beam(material, [sx * half + 0.6, 0, 0], [sx * half, height, 0], 0.45);
  }
  mesh.beam(material, [-half, height, 0], [half, height, 0], 0.5);
  mesh.beam(material, [-half, height - 1.5, 0], [half, height - 1.5, 0], 0.3);
  const node = model.node(name, { parent, position, rotation, mesh });
  for (const [phase, x] of phases) model.node(`Link_${phase}`, { parent: node, position: [x, height - 1.5, 0] });
  return node;
}
