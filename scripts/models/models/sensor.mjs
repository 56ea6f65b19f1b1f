// Machines of the sensor tasks, seen from close by: a steam turbine with its rotor, a wind
// turbine whose nacelle and rotor turn apart.
import { MeshData, Model } from '../lib/model.mjs';
import { windTurbine } from './renewables.mjs';

// A steam turbine set on its foundation: casing halves, the high- and low-pressure rotor on a
// shaft along x, and the generator. The rotor ("Hridel/Rotor") turns about the shaft in the
// clip "Otaceni" (one turn in a second).
export function steamTurbine() {
  const model = new Model('Parni turbina');
  const concrete = model.material('Beton', '#a7a39b');
  const casing = model.material('Skrin', '#2f6f9a');
  const steel = model.material('Ocel', '#b9bec4');
  const blade = model.material('Lopatky', '#d9b45a');
  const generator = model.material('Generator', '#c9462f');
  const base = new MeshData();
  base.box(concrete, [0, 0.5, 0], [14, 1, 4]);
  model.node('Zaklad', { mesh: base });
  // the lower casing halves stay, the rotor shows above them
  const lower = new MeshData();
  lower.box(casing, [-3.2, 1.6, 0], [3.2, 1.2, 3.2]);
  lower.box(casing, [0.6, 1.6, 0], [4, 1.2, 3.6]);
  lower.box(generator, [5, 2.1, 0], [3.4, 2.2, 2.8]);
  model.node('Skrin', { mesh: lower });
  const shaft = model.node('Hridel', { position: [0, 2.4, 0], rotation: [0, 0, 90] });
  const rotor = new MeshData();
  // along the local y axis (the shaft): the high-pressure wheels, then the wider low-pressure ones
  rotor.lathe(steel, [0, 0, 0], [[0, -5.2], [0.25, -5.2], [0.25, 5.2], [0, 5.2]], 10);
  const wheels = [[-4.4, 0.9], [-3.7, 1.0], [-3.0, 1.1], [-2.3, 1.2], [-0.6, 1.4], [0.3, 1.55], [1.2, 1.7], [2.1, 1.8]];
  for (const [y, r] of wheels) {
    rotor.lathe(blade, [0, 0, 0], [[0.25, y - 0.15], [r, y - 0.1], [r, y + 0.1], [0.25, y + 0.15]], 16);
  }
  const rotorNode = model.node('Rotor', { parent: shaft, mesh: rotor });
  model.animation('Otaceni', [{
    node: rotorNode,
    property: 'rotation',
    keys: [0, 1, 2, 3].map((k) => ({ time: k / 3, value: [0, k * 120, 0] })),
  }]);
  model.collider([0, 2, 0], [14, 4, 4]);
  return model;
}

// The landscape's wind turbine for the wind task: the nacelle "Gondola" turns about the tower's
// axis and the rotor, held by "Gondola/Vrtule", turns about the holder's x axis, which points
// along the nacelle (the holder is turned by 90 degrees, the rotor back by as much).
export function windTurbineTask() {
  const model = windTurbine();
  model.name = 'Vetrna turbina';
  model.root.name = model.name;
  model.animations = [];
  const gondola = model.root.children.find((n) => n.name === 'Gondola');
  const rotor = gondola.children.find((n) => n.name === 'Rotor');
  gondola.children = gondola.children.filter((n) => n !== rotor);
  const holder = model.node('Vrtule', { parent: gondola, position: rotor.position, rotation: [0, 90, 0] });
  holder.children.push({ ...rotor, position: [0, 0, 0], rotation: [0, -90, 0] });
  return model;
}

// A reactor containment: a concrete cylinder with a dome on a round base slab, a steel
// liner ring at the springing of the dome and an auxiliary building.
export function containment() {
  const model = new Model('Kontejnment');
  const concrete = model.material('Beton', '#cfcac0');
  const dark = model.material('Beton tmavy', '#9d988e');
  const steel = model.material('Ocel', '#8e969e');
  const mesh = new MeshData();
  mesh.lathe(dark, [0, 0, 0], [[0, 0], [26, 0], [26, 2], [0, 2]], 24);
  const dome = [[22, 2], [22, 40]];
  for (let k = 1; k <= 6; ++k) {
    const a = (k / 6) * (Math.PI / 2);
    dome.push([22 * Math.cos(a), 40 + 16 * Math.sin(a)]);
  }
  mesh.lathe(concrete, [0, 0, 0], dome, 24);
  mesh.lathe(steel, [0, 0, 0], [[22.3, 39], [22.3, 41]], 24);
  mesh.box(dark, [0, 9, -30], [30, 18, 14]);
  mesh.box(concrete, [-8, 20, -30], [6, 4, 6]);
  model.node('Budova', { mesh });
  model.collider([0, 28, -6], [52, 56, 64]);
  return model;
}

// A solar panel on a mast: the mast "Sloup" turns about its vertical axis, the top
// "Sloup/Vrsek" tilts about its z axis with the panel on it.
export function solarPanelMast() {
  const model = new Model('Solarni panel');
  const steel = model.material('Ocel', '#a9afb5');
  const cell = model.material('Clanky', '#1f3a66');
  const frame = model.material('Ram', '#d6d9dc');
  const ground = new MeshData();
  ground.box(steel, [0, 0.1, 0], [1.2, 0.2, 1.2]);
  model.node('Patka', { mesh: ground });
  const mast = new MeshData();
  mast.lathe(steel, [0, 0, 0], [[0.12, 0], [0.1, 3], [0, 3]], 8);
  const sloup = model.node('Sloup', { position: [0, 0.2, 0], mesh: mast });
  const top = new MeshData();
  top.box(frame, [0, 0, 0], [3.2, 0.08, 2.1]);
  top.box(cell, [0, 0.05, 0], [3.0, 0.04, 1.9]);
  for (let i = 1; i < 6; ++i) top.box(frame, [-1.5 + i * 0.5, 0.075, 0], [0.03, 0.02, 1.9]);
  top.box(steel, [0, -0.15, 0], [0.3, 0.3, 0.3]);
  model.node('Vrsek', { parent: sloup, position: [0, 3.1, 0], mesh: top });
  model.collider([0, 1.8, 0], [3.4, 3.8, 3.4]);
  return model;
}
