// Writes content/scenes/Krajina.json: the landscape of the main screen built from the models —
// the nuclear plant, a 400 kV line to the substation, 110 kV onward and a 22 kV line to the
// village, wind turbines, a solar field and the upper reservoir of a pumped-storage plant, with
// the location points that lead to the detail scenes, the menus and the games. The scene's
// settings and sun are kept. Each power line is
// a row of pylons (a PylonGroup) that the scene's PylonNetwork wires at run time between the models' link points.
// Run after build.mjs: node krajina.mjs
import { readFileSync, writeFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { dirname, join } from 'node:path';
import { add, euler, lerp } from './lib/model.mjs';
import { pole22, pylon110, pylon400, tensionPylon400 } from './models/pylons.mjs';
import { nuclearPlant } from './models/plants.mjs';
import { distributionTransformer, substation } from './models/grid.mjs';
import { heightAt } from './models/terrain.mjs';
import { valueNoise } from './lib/png.mjs';
import { labels, pointsGroup, sceneCamera, viewFrom } from './lib/scene.mjs';
import { plantAt, pumpedStorage, reservoirAt, substationAt } from './sites.mjs';

const sceneFile = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'content', 'scenes', 'Krajina.json');

const rotate = (q, v) => {
  const [x, y, z, w] = q;
  const t = [2 * (y * v[2] - z * v[1]), 2 * (z * v[0] - x * v[2]), 2 * (x * v[1] - y * v[0])];
  return [v[0] + w * t[0] + (y * t[2] - z * t[1]), v[1] + w * t[1] + (z * t[0] - x * t[2]), v[2] + w * t[2] + (x * t[1] - y * t[0])];
};
const r2 = (v) => v.map((c) => Math.round(c * 100) / 100);

// World positions of the link points below the model's node called under (the whole model by
// default) when placed at position with yaw degrees, by name without "Link_" (the first of a name).
function linkPoints(model, position, yaw, under) {
  const out = {};
  const walk = (node, origin, q, inside) => {
    const here = node.position ? add(origin, rotate(q, node.position)) : origin;
    const turned = node.rotation ? mul(q, euler(...node.rotation)) : q;
    if (/LOD[12]/.test(node.name)) return;
    const within = inside || node.name === under;
    if (within && node.name.startsWith('Link_') && !out[node.name.slice(5)]) out[node.name.slice(5)] = here;
    node.children.forEach((c) => walk(c, here, turned, within));
  };
  walk(model.root, position, euler(0, yaw, 0), under === undefined);
  return out;
}
function mul(a, b) {
  return [
    a[3] * b[0] + a[0] * b[3] + a[1] * b[2] - a[2] * b[1],
    a[3] * b[1] - a[0] * b[2] + a[1] * b[3] + a[2] * b[0],
    a[3] * b[2] + a[0] * b[1] - a[1] * b[0] + a[2] * b[3],
    a[3] * b[3] - a[0] * b[0] - a[1] * b[1] - a[2] * b[2],
  ];
}

const objects = [];
const place = (name, template, x, z, yaw = 0, extra = {}, into = objects) => {
  const position = [x, Math.max(heightAt(x, z), -0.5), z];
  into.push({ name, template: `Models/${template}`, transform: { position: r2(position), rotation: [0, r2([yaw])[0], 0] }, ...extra });
  return position;
};
const yawOf = (from, to) => (Math.atan2(to[0] - from[0], to[2] - from[2]) * 180) / Math.PI;

// ---- sites ----
place('Jaderna elektrarna', 'Jaderna elektrarna', plantAt[0], plantAt[2]);
place('Rozvodna', 'Rozvodna', substationAt[0], substationAt[2]);

// ---- power lines ----
// A row lists its supports in the order the wires run. Where a line ends at a building's portal
// the row holds an invisible support whose link points lie where the portal's do, so that the
// building stays one object of its own. The sag factor s puts the middle of a span 3/8 s of the
// span below its ends: 0.08 sags 3 %, as real spans do. Wires are a few centimetres thick in reality; drawn that thin
// they fade out at the landscape's distance (a line thinner than a pixel is drawn a pixel wide and as transparent as
// it is thin), so they are drawn as thick as a conductor bundle is wide.
const rows = [];
const row = (name, settings) => {
  const supports = [];
  rows.push({
    name,
    components: [{ type: 'PylonGroup', LineMaterial: 'Materials/Vodic', SegmentsPerLine: 30, ...settings }],
    children: supports,
  });
  return supports;
};
const support = (supports, name, template, x, z, yaw, extra = {}) =>
  place(name, template, x, z, yaw, { components: [{ type: 'Pylon' }], ...extra }, supports);
const portalSupport = (supports, name, links) =>
  supports.push({
    name,
    components: [{ type: 'Pylon' }],
    children: Object.entries(links).map(([link, at]) => ({ name: `Link_${link}`, transform: { position: r2(at) } })),
  });

// ---- 400 kV from the plant's portal to the substation ----
const phases400 = ['L1', 'L2', 'L3', 'R1', 'R2', 'R3'];
{
  const plantLinks = linkPoints(nuclearPlant(), plantAt, 0, 'Portal');
  const substationLinks = linkPoints(substation(), substationAt, 0, 'Portal 400 kV');
  const supports = row('Vedeni 400 kV', { Slack: 0.08, LineThickness: 0.15 });
  portalSupport(supports, 'Portal elektrarny', plantLinks);
  const start = plantLinks.Zem_1;
  const end = substationLinks.Zem_1;
  const count = 5;
  for (let i = 1; i <= count; ++i) {
    const at = lerp(start, end, i / (count + 1));
    const yaw = yawOf(end, start);
    // the last one before the substation anchors the line: its outgoing strings turn along the
    // wires (the incoming ones are modelled along the line from the previous pylon)
    if (i < count) support(supports, `Stozar 400 kV ${i}`, pylon400().name, at[0], at[2], yaw);
    else
      support(supports, `Stozar 400 kV ${i}`, tensionPylon400().name, at[0], at[2], yaw, {
        components: [{ type: 'Pylon', BridgeSlack: 0.2 }],
        parts: phases400.map((p) => ({ path: `Telo/Izolator_${p}out`, components: [{ type: 'RotableJoint' }] })),
      });
  }
  portalSupport(supports, 'Portal rozvodny 400 kV', substationLinks);
}

// ---- 110 kV from the substation's portal away to the east ----
{
  const portal = [substationAt[0] + 40, 0, substationAt[2] + 10];
  const supports = row('Vedeni 110 kV', { Slack: 0.08, LineThickness: 0.12 });
  portalSupport(supports, 'Portal rozvodny 110 kV', linkPoints(substation(), substationAt, 0, 'Portal 110 kV'));
  for (let i = 1; i <= 5; ++i) {
    const at = [portal[0] + i * 120, 0, portal[2] + i * 35];
    support(supports, `Stozar 110 kV ${i}`, 'Stozar 110 kV', at[0], at[2], yawOf(portal, at));
  }
}

// ---- 22 kV on concrete poles from beside the substation to the village transformer ----
const villageAt = [140, 0, -10];
{
  const from = [substationAt[0] + 30, 0, substationAt[2] - 45];
  const to = [villageAt[0] - 20, 0, villageAt[2] + 20];
  const yaw = yawOf(from, to);
  const supports = row('Vedeni 22 kV', { Slack: 0.05, LineThickness: 0.06 });
  const poles = 4;
  for (let i = 0; i < poles; ++i) {
    const at = lerp(from, to, i / poles);
    support(supports, `Sloup 22 kV ${i + 1}`, 'Sloup 22 kV', at[0], at[2], yaw);
  }
  const p = place('Distribucni transformator', 'Distribucni transformator', to[0], to[2], yaw);
  portalSupport(supports, 'Pripojeni transformatoru', linkPoints(distributionTransformer(), p, yaw));
}

// ---- the village and trees ----
const noise = valueNoise(3);
const houses = [
  [0, 0, 10], [22, -6, 0], [44, 4, 15], [-18, 24, 80], [8, 30, 95], [34, 34, 85], [58, 26, 100], [-6, -30, 5], [26, -38, 20], [52, -26, 12],
];
houses.forEach(([dx, dz, yaw], i) => place(`Dum ${i + 1}`, `Dum ${(i % 3) + 1}`, villageAt[0] + dx, villageAt[2] + dz, yaw));
let trees = 0;
for (let i = 0; i < 40; ++i) {
  const a = noise(i * 3.1, 0.5) * 2 * Math.PI;
  const r = 50 + noise(i * 1.7, 4.5) * 90;
  const x = villageAt[0] + Math.cos(a) * r;
  const z = villageAt[2] + Math.sin(a) * r;
  if (Math.abs(z - 240) < 60 && x < 150) continue; // keep clear of the substation
  place(`Strom ${++trees}`, i % 3 === 0 ? 'Strom jehlicnaty' : 'Strom listnaty', x, z, noise(i, 9) * 360);
}
for (let i = 0; i < 24; ++i) {
  // a row of trees along the river bank
  const x = -600 + i * 55 + noise(i, 2) * 20;
  const z = 470 + 55 * Math.sin(x / 260) + 25 * Math.sin(x / 97) + 26 + noise(i, 7) * 10;
  place(`Strom ${++trees}`, 'Strom listnaty', x, z, noise(i, 5) * 360);
}

// ---- steam over the cooling towers, wind turbines on the hills ----
const effects = [];
for (const [i, node] of nuclearPlant().root.children.filter((n) => n.name.startsWith('Chladici vez')).entries()) {
  const top = add(plantAt, add(node.position, [0, 112, 0]));
  effects.push({
    name: `Para ${i + 1}`,
    transform: { position: r2(top), rotation: [-90, 0, 0] },
    components: [{
      type: 'ParticleSystem', material: 'Materials/Para', looping: true, duration: 10, emissionRate: 3, startLifetime: 16,
      startSpeed: 6, startSize: 44, startColor: [1, 1, 1, 0.5], shapeAngle: 14, shapeRadius: 14, maxParticles: 60,
      simulationSpace: 'World', randomSeed: 11 + i,
    }],
  });
}
[[620, 1250], [720, 1180], [820, 1290]].forEach(([x, z], i) =>
  place(`Vetrna elektrarna ${i + 1}`, 'Vetrna elektrarna', x, z, 200, {
    components: [{ type: 'ModelAnimation', play: 'Otaceni', loop: true, speed: 0.8 + 0.15 * i }],
  }));
place('Fotovoltaicka elektrarna', 'Fotovoltaicka elektrarna', -170, 40, 0);

// ---- layer filters ----
// The renewable sources (the wind turbines and the solar field) and the village's underground
// cables, drawn on the ground from the village transformer to the houses, are layers of the
// filter panel.
const layer = (caption) => ({ type: 'FilterObject', caption });
const renewables = 'Obnovitelné zdroje';
for (const o of objects)
  if (o.name.startsWith('Vetrna elektrarna') || o.name === 'Fotovoltaicka elektrarna') (o.components ??= []).push(layer(renewables));
const cableFrom = [villageAt[0] - 20, 0, villageAt[2] + 20];
const cables = houses.map(([dx, dz], i) => {
  const to = [villageAt[0] + dx, 0, villageAt[2] + dz];
  const points = [0, 0.5, 1].map((t) => {
    const p = t === 0.5 ? [to[0], 0, cableFrom[2]] : lerp(cableFrom, to, t);
    return r2([p[0], heightAt(p[0], p[2]) + 0.4, p[2]]);
  });
  return {
    name: `Kabel ${i + 1}`,
    components: [{ type: 'LineRenderer', materials: ['Materials/Kabel'], positions: points, startWidth: 1.2, endWidth: 1.2 }, layer('Podzemní vedení')],
  };
});

// ---- pumped storage on the hill behind the plant ----
objects.push(...pumpedStorage());

// ---- location points ----
// Each leads to a detail scene (red), to a menu of pages (red), to another view only (blue) or
// to a game (green); a point inside a model's collider lists it so that the model does not hide
// its label.
const up = (at, h) => [at[0], heightAt(at[0], at[2]) + h, at[2]];
const pylonAt = (row, name) => rows.find((r) => r.name === row).children.find((c) => c.name === name).transform.position;
const collider = (path) => [`${path}/Collider`];
const point = (name, title, at, setup, extra = {}) => {
  const target = setup.target ?? at;
  const { yaw = 0, pitch = 20, distance = 200, ...fields } = setup;
  return { name, title, at, setup: { target, camera: viewFrom(target, yaw, pitch, distance), ...fields }, point: extra };
};
const wind2 = objects.find((o) => o.name === 'Vetrna elektrarna 2').transform.position;
const solarAt = objects.find((o) => o.name === 'Fotovoltaicka elektrarna').transform.position;
const transformerAt = objects.find((o) => o.name === 'Distribucni transformator').transform.position;
const mainTarget = [50, 0, 370];
const points = [
  point('Jaderna elektrarna', 'Jaderná elektrárna', up(plantAt, 62), {
    title: 'Jaderná elektrárna', description: 'Teplo z reaktoru mění vodu v páru. Pára roztáčí turbínu a ta generátor.',
    detailSceneName: 'JadernaElektrarna', target: up(plantAt, 30), yaw: 15, pitch: 16, distance: 520,
  }, { excludeColliders: collider('Stavby/Jaderna elektrarna') }),
  point('Vedeni 400 kV', 'Vedení 400 kV', up(pylonAt('Vedeni 400 kV', 'Stozar 400 kV 3'), 46), {
    title: 'Vedení 400 kV', contentId: 'Prenos',
    description: 'Velmi vysoké napětí přenáší elektřinu na stovky kilometrů s malými ztrátami.',
    yaw: -60, pitch: 14, distance: 260, zoomOut: 60, degreesLeft: 60, degreesRight: 60,
  }, { excludeColliders: collider('Vedeni/Vedeni 400 kV/Stozar 400 kV 3') }),
  point('Rozvodna', 'Rozvodna 400/110 kV', up(substationAt, 22), {
    title: 'Rozvodna', description: 'V rozvodně transformátory sníží napětí ze 400 kV na 110 kV.',
    detailSceneName: 'Rozvodna', target: up(substationAt, 5), yaw: 30, pitch: 30, distance: 180,
  }, { excludeColliders: collider('Stavby/Rozvodna') }),
  point('Vedeni 110 kV', 'Vedení 110 kV', up(pylonAt('Vedeni 110 kV', 'Stozar 110 kV 2'), 34), {
    title: 'Vedení 110 kV a 22 kV', contentId: 'Distribuce',
    description: 'Vedení 110 kV a 22 kV rozvádějí elektřinu do měst a obcí.',
    yaw: -20, pitch: 16, distance: 220, zoomOut: 60,
  }, { excludeColliders: collider('Vedeni/Vedeni 110 kV/Stozar 110 kV 2') }),
  point('Trafostanice', 'Trafostanice 22/0,4 kV', up(transformerAt, 14), {
    title: 'Trafostanice v obci', contentId: 'Trafostanice',
    description: 'Transformátor na sloupu sníží 22 kV na 400 V. Do zásuvky pak přichází 230 V.',
    target: up(transformerAt, 6), yaw: 40, pitch: 18, distance: 60, zoomIn: 30, zoomOut: 40,
  }, { excludeColliders: collider('Stavby/Distribucni transformator') }),
  point('Obec', 'Obec', up([villageAt[0] + 30, 0, villageAt[2]], 18), {
    title: 'Obec', description: 'Domy dostávají elektřinu podzemními kabely z trafostanice.',
    target: up([villageAt[0] + 25, 0, villageAt[2]], 0), yaw: -30, pitch: 35, distance: 170, zoomOut: 60,
  }, { direction: 1, length: 40 }),
  point('Hra sit', 'Hra: Postav síť', up(pylonAt('Vedeni 22 kV', 'Sloup 22 kV 2'), 11), {
    title: 'Hra: Postav síť', gameName: 'GameZivur', yaw: 10, pitch: 25, distance: 90,
  }, { length: 45, excludeColliders: collider('Vedeni/Vedeni 22 kV/Sloup 22 kV 2') }),
  point('Vetrne elektrarny', 'Pokus: Větrná elektrárna', up(wind2, 125), {
    title: 'Větrná elektrárna', gameName: 'GameVitr', target: up(wind2, 60), yaw: 200, pitch: 8, distance: 260,
  }, { filterCaption: renewables, excludeColliders: collider('Stavby/Vetrna elektrarna 2') }),
  point('Fotovoltaika', 'Pokus: Solární panel', up(solarAt, 6), {
    title: 'Fotovoltaická elektrárna', gameName: 'GameSlunce', yaw: 20, pitch: 35, distance: 160,
  }, { filterCaption: renewables, direction: 1 }),
  point('Skladacka transformator', 'Skládačka: Transformátor', up([substationAt[0] - 12, 0, substationAt[2] - 22], 8), {
    title: 'Skládačka: Transformátor', gameName: 'PuzzleGame:Transformator',
    target: up([substationAt[0] - 12, 0, substationAt[2] - 22], 3), yaw: 20, pitch: 25, distance: 45,
  }, { direction: 1, length: 70, excludeColliders: collider('Stavby/Rozvodna') }),
  point('Precerpavaci elektrarna', 'Přečerpávací elektrárna', up(reservoirAt, 20), {
    title: 'Přečerpávací elektrárna', description: 'V noci čerpá vodu nahoru, ve špičce z ní vyrábí elektřinu.',
    detailSceneName: 'PrecerpavaciElektrarna', target: up(reservoirAt, 10), yaw: 10, pitch: 20, distance: 480,
  }, { length: 80, excludeColliders: collider('Stavby/Horni nadrz') }),
];
// The overview orbits the point the landscape's views look at; the views place its camera.
const body = pointsGroup(
  {
    target: mainTarget, camera: [-60, 120, -360], title: 'Cesta elektřiny', contentId: 'MainMenu',
    description: 'Elektřina putuje z elektráren přes rozvodny a vedení až do zásuvek v domech. Klepněte na popisek.',
    zoomIn: 450, zoomOut: 600, degreesUp: 50, degreesDown: 5,
  },
  points,
);

// ---- the scene ----
const old = JSON.parse(readFileSync(sceneFile, 'utf8'));
const kept = old.objects.filter((o) => ['Krajina', 'Slunce'].includes(o.name));
kept[0].components = kept[0].components.filter((c) => c.type === 'SceneRenderSettings');
const camera = sceneCamera([
  { aspect: 0.5625, position: [-75, 631, -522], rotation: [35, 8, 0], fieldOfView: 60 },
  { aspect: 1.3333, position: [-20, 140, -430], rotation: [10, 5, 0], fieldOfView: 44 },
  { aspect: 1.7778, position: [-60, 120, -360], rotation: [9, 9, 0], fieldOfView: 38 },
]);
const ground = { name: 'Teren', template: 'Models/Teren' };
const lines = {
  name: 'Vedeni',
  components: [{ type: 'PylonNetwork', connectionRendererTemplate: { template: 'Templates/Pylons/Vodic' } }],
  children: rows,
};
const scene = {
  objects: [
    kept[0],
    camera,
    kept[1],
    ground,
    { name: 'Stavby', children: objects },
    lines,
    { name: 'Efekty', children: effects },
    { name: 'Podzemni vedeni', children: cables },
    body,
    labels,
  ],
};
writeFileSync(sceneFile, JSON.stringify(scene, null, 1) + '\n');
console.log(`${objects.length} models, ${points.length} points, ${rows.map((r) => `${r.name}: ${r.children.length} supports`).join(', ')}`);
