// Building blocks of the authored models. Shapes are given in the engine's frame (left-handed,
// +Y up, +Z forward, metres, degrees); writeModel converts them to glTF's right-handed frame
// (z negated, triangles wound the other way round), which the engine's loader undoes.
import { Document, NodeIO } from '@gltf-transform/core';
import { mkdirSync } from 'node:fs';
import { dirname } from 'node:path';

// ---- small vector helpers ----
export const add = (a, b) => [a[0] + b[0], a[1] + b[1], a[2] + b[2]];
export const sub = (a, b) => [a[0] - b[0], a[1] - b[1], a[2] - b[2]];
export const scale = (a, s) => [a[0] * s, a[1] * s, a[2] * s];
export const dot = (a, b) => a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
export const cross = (a, b) => [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]];
export const len = (a) => Math.hypot(a[0], a[1], a[2]);
export const norm = (a) => scale(a, 1 / (len(a) || 1));
export const lerp = (a, b, t) => add(a, scale(sub(b, a), t));

// Quaternion [x, y, z, w] of Euler angles in degrees, applied roll (z), then pitch (x), then yaw (y).
export function euler(x, y, z) {
  const r = Math.PI / 360;
  const q = (ax, deg) => {
    const s = Math.sin(deg * r);
    return [ax[0] * s, ax[1] * s, ax[2] * s, Math.cos(deg * r)];
  };
  return qmul(qmul(q([0, 1, 0], y), q([1, 0, 0], x)), q([0, 0, 1], z));
}
function qmul(a, b) {
  return [
    a[3] * b[0] + a[0] * b[3] + a[1] * b[2] - a[2] * b[1],
    a[3] * b[1] - a[0] * b[2] + a[1] * b[3] + a[2] * b[0],
    a[3] * b[2] + a[0] * b[1] - a[1] * b[0] + a[2] * b[3],
    a[3] * b[3] - a[0] * b[0] - a[1] * b[1] - a[2] * b[2],
  ];
}

// sRGB hex "#rrggbb" to a linear RGBA factor (glTF colours are linear).
export function linear(hex, alpha = 1) {
  const c = [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16) / 255);
  const l = c.map((v) => (v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)));
  return [...l, alpha].map((v) => Math.round(v * 1e5) / 1e5);
}

// ---- meshes: triangles grouped by material ----
export class MeshData {
  constructor() {
    this.parts = new Map(); // material name -> {positions, normals, indices, colors?, uvs?}
  }
  part(material) {
    if (!this.parts.has(material)) this.parts.set(material, { positions: [], normals: [], uvs: [], colors: [], indices: [] });
    return this.parts.get(material);
  }
  get triangleCount() {
    let n = 0;
    for (const p of this.parts.values()) n += p.indices.length / 3;
    return n;
  }
  // A flat-shaded polygon (convex, vertices clockwise seen from its front).
  face(material, points, uvs) {
    const p = this.part(material);
    const n = norm(cross(sub(points[1], points[0]), sub(points[2], points[0])));
    const base = p.positions.length / 3;
    points.forEach((v, i) => {
      p.positions.push(...v);
      p.normals.push(...n);
      if (uvs) p.uvs.push(...uvs[i]);
    });
    for (let i = 1; i + 1 < points.length; ++i) p.indices.push(base, base + i, base + i + 1);
  }
  // A box at center with size, turned by the optional axes [right, up, forward].
  box(material, center, size, axes = [[1, 0, 0], [0, 1, 0], [0, 0, 1]], { top = true, bottom = true, ends = true } = {}) {
    const [hx, hy, hz] = size.map((s) => s / 2);
    const corner = (sx, sy, sz) =>
      add(center, add(add(scale(axes[0], sx * hx), scale(axes[1], sy * hy)), scale(axes[2], sz * hz)));
    const c = [];
    for (const sx of [-1, 1]) for (const sy of [-1, 1]) for (const sz of [-1, 1]) c.push(corner(sx, sy, sz));
    // index = (sx>0)*4 + (sy>0)*2 + (sz>0)
    if (ends) this.face(material, [c[0], c[2], c[6], c[4]]); // -z
    if (ends) this.face(material, [c[5], c[7], c[3], c[1]]); // +z
    this.face(material, [c[1], c[3], c[2], c[0]]); // -x
    this.face(material, [c[4], c[6], c[7], c[5]]); // +x
    if (top) this.face(material, [c[2], c[3], c[7], c[6]]); // +y
    if (bottom) this.face(material, [c[0], c[4], c[5], c[1]]); // -y
  }
  // A square beam of thickness t from a to b (no end caps).
  beam(material, a, b, t) {
    const d = sub(b, a);
    const l = len(d);
    const f = scale(d, 1 / l);
    const helper = Math.abs(f[1]) > 0.9 ? [1, 0, 0] : [0, 1, 0];
    const r = norm(cross(helper, f));
    const u = cross(f, r);
    this.box(material, lerp(a, b, 0.5), [t, t, l], [r, u, f], { ends: false });
  }
  // A surface of revolution round the y axis through center: profile [[radius, height], ...] from
  // the bottom up, smooth shaded round, flat between rings. Radius 0 closes the shape.
  lathe(material, center, profile, segments, { phase = 0 } = {}) {
    const p = this.part(material);
    for (let k = 0; k + 1 < profile.length; ++k) {
      const [r0, y0] = profile[k];
      const [r1, y1] = profile[k + 1];
      const slope = [y1 - y0, -(r1 - r0)]; // outward normal in the (radius, height) plane
      const sl = Math.hypot(slope[0], slope[1]) || 1;
      const base = p.positions.length / 3;
      for (let i = 0; i <= segments; ++i) {
        const a = (i / segments) * 2 * Math.PI + phase;
        const ca = Math.cos(a);
        const sa = Math.sin(a);
        const n = [(ca * slope[0]) / sl, slope[1] / sl, (sa * slope[0]) / sl];
        p.positions.push(center[0] + r0 * ca, center[1] + y0, center[2] + r0 * sa);
        p.normals.push(...n);
        p.positions.push(center[0] + r1 * ca, center[1] + y1, center[2] + r1 * sa);
        p.normals.push(...n);
      }
      for (let i = 0; i < segments; ++i) {
        const a0 = base + i * 2;
        const a1 = a0 + 2;
        // Angle grows from +x towards +z: seen from outside, left to right.
        p.indices.push(a0, a0 + 1, a1 + 1, a0, a1 + 1, a1);
      }
    }
  }
  // A closed cylinder along y with its base at center.
  cylinder(material, center, radius, height, segments, { top = true } = {}) {
    const profile = [[0, 0], [radius, 0], [radius, height]];
    if (top) profile.push([0, height]);
    this.lathe(material, center, profile, segments);
  }
  // A cylinder of radius r from a to b with its own axis, open ends.
  tube(material, a, b, r, segments) {
    const d = sub(b, a);
    const l = len(d);
    const f = scale(d, 1 / l);
    const helper = Math.abs(f[1]) > 0.9 ? [1, 0, 0] : [0, 1, 0];
    const x = norm(cross(helper, f));
    const z = cross(x, f);
    const p = this.part(material);
    const base = p.positions.length / 3;
    for (let i = 0; i <= segments; ++i) {
      const an = (i / segments) * 2 * Math.PI;
      const n = add(scale(x, Math.cos(an)), scale(z, Math.sin(an)));
      p.positions.push(...add(a, scale(n, r)));
      p.normals.push(...n);
      p.positions.push(...add(b, scale(n, r)));
      p.normals.push(...n);
    }
    for (let i = 0; i < segments; ++i) {
      const a0 = base + i * 2;
      const a1 = a0 + 2;
      p.indices.push(a0, a0 + 1, a1 + 1, a0, a1 + 1, a1);
    }
  }
  // A gable roof over a footprint centred at center (top of the walls), ridge along x.
  gable(material, center, width, depth, height, overhang = 0.3) {
    const hx = width / 2 + overhang;
    const hz = depth / 2 + overhang;
    const [cx, cy, cz] = center;
    const ridgeA = [cx - hx, cy + height, cz];
    const ridgeB = [cx + hx, cy + height, cz];
    const eave = (sx, sz) => [cx + sx * hx, cy - overhang * 0.4, cz + sz * hz];
    this.face(material, [eave(-1, -1), ridgeA, ridgeB, eave(1, -1)]);
    this.face(material, [eave(1, 1), ridgeB, ridgeA, eave(-1, 1)]);
    // gable ends (walls' colour is the caller's business; the roof closes them)
    this.face(material, [[cx - width / 2, cy, cz + depth / 2], [cx - width / 2, cy + height, cz], [cx - width / 2, cy, cz - depth / 2]]);
    this.face(material, [[cx + width / 2, cy, cz - depth / 2], [cx + width / 2, cy + height, cz], [cx + width / 2, cy, cz + depth / 2]]);
  }
  // A height field through the grid lines xs and zs (increasing); colorAt(x, z) -> sRGB hex.
  grid(material, xs, zs, heightAt, colorAt, uvScale) {
    const p = this.part(material);
    const base = p.positions.length / 3;
    const n = xs.length - 1;
    const h = (x, z) => heightAt(x, z);
    for (const z of zs)
      for (const x of xs) {
        const e = 0.5;
        const nx = h(x - e, z) - h(x + e, z);
        const nz = h(x, z - e) - h(x, z + e);
        p.positions.push(x, h(x, z), z);
        p.normals.push(...norm([nx, 2 * e, nz]));
        p.uvs.push(x / uvScale, z / uvScale);
        if (colorAt) p.colors.push(...linear(colorAt(x, z)));
      }
    for (let j = 0; j + 1 < zs.length; ++j)
      for (let i = 0; i < n; ++i) {
        const a = base + j * (n + 1) + i;
        const b = a + 1;
        const c = a + (n + 1);
        const d = c + 1;
        p.indices.push(a, c, d, a, d, b);
      }
  }
}

// ---- the model: nodes with names, placement, meshes and extras ----
export class Model {
  constructor(name) {
    this.name = name;
    this.materials = new Map(); // name -> {color, alpha, unlit, doubleSided, texture (PNG bytes)}
    this.root = { name, children: [] };
    this.animations = [];
    // false: every material stays a material of its own (for models whose materials are
    // swapped at run time) instead of being merged into vertex colours
    this.vertexColors = true;
  }
  material(name, hex, options = {}) {
    this.materials.set(name, { color: linear(hex, options.alpha ?? 1), ...options });
    return name;
  }
  // A node below parent (the model's root by default). position [x, y, z], rotation [x, y, z]
  // Euler degrees, scale [x, y, z].
  node(name, { parent, position, rotation, scale: s, mesh, extras } = {}) {
    const n = { name, position, rotation, scale: s, mesh, extras, children: [] };
    (parent ?? this.root).children.push(n);
    return n;
  }
  // The box "Collider" round the model for taps and occlusion (the loader makes it a collider).
  collider(center, size) {
    if (!this.materials.has('Kolizni')) this.material('Kolizni', '#ffffff');
    const mesh = new MeshData();
    mesh.box('Kolizni', center, size);
    return this.node('Collider', { mesh });
  }
  // Keys: [{time, rotation | position | scale}]; the channel of one node and property.
  animation(name, channels) {
    this.animations.push({ name, channels });
  }
  // Triangles drawn at full detail (without lower levels and colliders).
  get triangleCount() {
    let n = 0;
    const walk = (node) => {
      if (/LOD[12]|^Collider/.test(node.name)) return;
      if (node.mesh) n += node.mesh.triangleCount;
      node.children.forEach(walk);
    };
    walk(this.root);
    return n;
  }
}

const toGltfPosition = (v) => [v[0], v[1], -v[2]];
const toGltfRotation = (q) => [-q[0], -q[1], q[2], q[3]];
const round = (v, digits = 5) => Math.round(v * 10 ** digits) / 10 ** digits;

export async function writeModel(model, file) {
  const doc = new Document();
  const buffer = doc.createBuffer();
  const scene = doc.createScene(model.name);
  const materials = new Map();
  // Opaque, untextured parts of a mesh are drawn as one, their colours in the vertices.
  const plain = (name) =>
    model.vertexColors && !model.materials.get(name).texture && (model.materials.get(name).alpha ?? 1) === 1;
  for (const [name, m] of model.materials) {
    if (plain(name)) continue;
    const material = doc.createMaterial(name).setBaseColorFactor(m.color).setMetallicFactor(0).setRoughnessFactor(0.9);
    if (m.alpha !== undefined && m.alpha < 1) material.setAlphaMode('BLEND');
    if (m.doubleSided) material.setDoubleSided(true);
    if (m.texture) {
      const texture = doc.createTexture(name).setImage(m.texture).setMimeType('image/png');
      material.setBaseColorTexture(texture);
    }
    materials.set(name, material);
  }
  let colours;
  const merged = (data) => {
    const out = new Map();
    const one = { positions: [], normals: [], uvs: [], colors: [], indices: [] };
    for (const [name, p] of data.parts) {
      if (!plain(name)) {
        out.set(name, p);
        continue;
      }
      const base = one.positions.length / 3;
      const colour = model.materials.get(name).color;
      one.positions.push(...p.positions);
      one.normals.push(...p.normals);
      for (let i = 0; i < p.positions.length / 3; ++i) one.colors.push(...colour);
      one.indices.push(...p.indices.map((i) => i + base));
    }
    if (one.positions.length) {
      if (!colours) {
        colours = doc.createMaterial('Barvy').setBaseColorFactor([1, 1, 1, 1]).setMetallicFactor(0).setRoughnessFactor(0.9);
        materials.set('Barvy', colours);
      }
      out.set('Barvy', one);
    }
    return out;
  };
  const meshes = new Map();
  const meshOf = (data, name) => {
    if (meshes.has(data)) return meshes.get(data);
    const mesh = doc.createMesh(name);
    for (const [materialName, p] of merged(data)) {
      const positions = new Float32Array(p.positions.map((v) => round(v)));
      for (let i = 2; i < positions.length; i += 3) positions[i] = -positions[i];
      const normals = new Float32Array(p.normals.map((v) => round(v, 4)));
      for (let i = 2; i < normals.length; i += 3) normals[i] = -normals[i];
      const indices = [];
      for (let i = 0; i < p.indices.length; i += 3) indices.push(p.indices[i], p.indices[i + 2], p.indices[i + 1]);
      const vertexCount = positions.length / 3;
      const prim = doc
        .createPrimitive()
        .setAttribute('POSITION', doc.createAccessor().setType('VEC3').setArray(positions).setBuffer(buffer))
        .setAttribute('NORMAL', doc.createAccessor().setType('VEC3').setArray(normals).setBuffer(buffer))
        .setIndices(
          doc
            .createAccessor()
            .setType('SCALAR')
            .setArray(vertexCount > 65535 ? new Uint32Array(indices) : new Uint16Array(indices))
            .setBuffer(buffer),
        );
      if (p.uvs.length) {
        const uvs = new Float32Array(p.uvs.map((v) => round(v)));
        for (let i = 1; i < uvs.length; i += 2) uvs[i] = 1 - uvs[i];
        prim.setAttribute('TEXCOORD_0', doc.createAccessor().setType('VEC2').setArray(uvs).setBuffer(buffer));
      }
      if (p.colors.length)
        prim.setAttribute('COLOR_0', doc.createAccessor().setType('VEC4').setArray(new Float32Array(p.colors)).setBuffer(buffer));
      if (!materials.has(materialName)) throw new Error(`${model.name}: no material ${materialName}`);
      prim.setMaterial(materials.get(materialName));
      mesh.addPrimitive(prim);
    }
    meshes.set(data, mesh);
    return mesh;
  };
  const nodes = new Map();
  const build = (n) => {
    const node = doc.createNode(n.name);
    if (n.position) node.setTranslation(toGltfPosition(n.position).map((v) => round(v)));
    if (n.rotation) node.setRotation(toGltfRotation(euler(...n.rotation)).map((v) => round(v, 6)));
    if (n.scale) node.setScale(n.scale);
    if (n.mesh) node.setMesh(meshOf(n.mesh, n.name));
    if (n.extras) node.setExtras(n.extras);
    nodes.set(n, node);
    for (const c of n.children) node.addChild(build(c));
    return node;
  };
  for (const c of model.root.children) scene.addChild(build(c));
  for (const a of model.animations) {
    const animation = doc.createAnimation(a.name);
    for (const ch of a.channels) {
      const times = new Float32Array(ch.keys.map((k) => k.time));
      let values;
      if (ch.property === 'rotation') values = ch.keys.flatMap((k) => toGltfRotation(euler(...k.value)));
      else if (ch.property === 'translation') values = ch.keys.flatMap((k) => toGltfPosition(k.value));
      else values = ch.keys.flatMap((k) => k.value);
      const sampler = doc
        .createAnimationSampler()
        .setInput(doc.createAccessor().setType('SCALAR').setArray(times).setBuffer(buffer))
        .setOutput(doc.createAccessor().setType(ch.property === 'rotation' ? 'VEC4' : 'VEC3').setArray(new Float32Array(values)).setBuffer(buffer))
        .setInterpolation('LINEAR');
      animation.addSampler(sampler);
      animation.addChannel(doc.createAnimationChannel().setTargetNode(nodes.get(ch.node)).setTargetPath(ch.property).setSampler(sampler));
    }
  }
  mkdirSync(dirname(file), { recursive: true });
  await new NodeIO().write(file, doc);
  return model.triangleCount;
}
