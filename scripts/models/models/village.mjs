// Village houses and trees.
import { MeshData, Model } from '../lib/model.mjs';

export function house({ name, width, depth, height, roofHeight, wallColor, roofColor }) {
  const model = new Model(name);
  const wall = model.material('Omitka', wallColor);
  const roof = model.material('Taska', roofColor);
  const window = model.material('Okno', '#3a4652');
  const door = model.material('Dvere', '#5a3b26');
  const mesh = new MeshData();
  mesh.box(wall, [0, height / 2, 0], [width, height, depth], undefined, { top: false, bottom: false });
  mesh.gable(roof, [0, height, 0], width, depth, roofHeight, 0.5);
  const windows = Math.max(1, Math.floor(width / 3));
  for (let i = 0; i < windows; ++i) {
    const x = -width / 2 + (width * (i + 0.5)) / windows;
    for (const side of [-1, 1]) mesh.box(window, [x, height * 0.55, side * (depth / 2 + 0.02)], [1.1, 1.2, 0.05]);
  }
  mesh.box(door, [width * 0.3, 1.05, -depth / 2 - 0.03], [1, 2.1, 0.06]);
  mesh.box(wall, [width * 0.25, height + roofHeight * 0.6, 0.8], [0.7, roofHeight * 1.2, 0.7]);
  model.node('Dum', { mesh });
  const low = new MeshData();
  low.box(wall, [0, height / 2, 0], [width, height, depth]);
  low.gable(roof, [0, height, 0], width, depth, roofHeight, 0.5);
  // Walls and roof alone once the house is under a tenth of the screen's height.
  model.node('LOD1', { mesh: low, extras: { screenHeight: 0.1 } });
  model.collider([0, (height + roofHeight) / 2, 0], [width + 1, height + roofHeight, depth + 1]);
  return model;
}

export function tree({ name, conifer }) {
  const model = new Model(name);
  const bark = model.material('Kmen', '#5b4330');
  const leaves = model.material(conifer ? 'Jehlici' : 'Listi', conifer ? '#2f5a34' : '#4f7d36');
  const mesh = new MeshData();
  if (conifer) {
    mesh.cylinder(bark, [0, 0, 0], 0.25, 3, 5, { top: false });
    mesh.lathe(leaves, [0, 0, 0], [[0, 2], [3, 2], [1.4, 6], [2.4, 6], [0.9, 10], [1.7, 10], [0, 16]], 7);
  } else {
    mesh.cylinder(bark, [0, 0, 0], 0.3, 4.5, 5, { top: false });
    const crown = [];
    for (let k = 0; k <= 5; ++k) {
      const a = -Math.PI / 2 + (k / 5) * Math.PI;
      crown.push([4.2 * Math.cos(a), 8 + 4.6 * Math.sin(a)]);
    }
    mesh.lathe(leaves, [0, 0, 0], crown, 7);
  }
  model.node(conifer ? 'Smrk' : 'Lipa', { mesh });
  // The lower level: a three-sided trunk under a five-sided crown, shown while the tree is
  // under a twelfth of the screen's height.
  const low = new MeshData();
  low.cylinder(bark, [0, 0, 0], conifer ? 0.25 : 0.3, conifer ? 2.2 : 3.6, 3, { top: false });
  low.lathe(leaves, [0, 0, 0], conifer ? [[0, 2], [2.8, 2.4], [1.2, 9], [0, 16]] : [[0, 3.6], [3.6, 5.4], [4, 9], [0, 12.6]], 5);
  model.node('LOD1', { mesh: low, extras: { screenHeight: 0.08 } });
  model.collider([0, 7, 0], [5, 14, 5]);
  return model;
}
