// Writes every model to content/resources/Models and the landscape's textures (ground and
// water, embedded in the terrain too, and steam) to content/resources/Textures/Krajina; prints
// each model's triangles at full detail.
// Run: cd scripts/models && npm install && node build.mjs
import { writeFileSync, mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { dirname, join } from 'node:path';
import { writeModel } from './lib/model.mjs';
import { pylon110, pylon400, pole22, tensionPylon400 } from './models/pylons.mjs';
import { coalPlant, nuclearPlant } from './models/plants.mjs';
import { distributionTransformer, substation } from './models/grid.mjs';
import { house, tree } from './models/village.mjs';
import { grassTexture, steamTexture, terrain, waterTexture } from './models/terrain.mjs';
import { hydroPlant, pumpedStorage, solarField, windTurbine } from './models/renewables.mjs';
import { containment, solarPanelMast, steamTurbine, windTurbineTask } from './models/sensor.mjs';
import { pump } from './models/pump.mjs';
import { puzzleSteamTurbine, puzzleTransformer } from './models/puzzle.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'content', 'resources');
const textures = { grass: grassTexture(), water: waterTexture() };
mkdirSync(join(root, 'Textures', 'Krajina'), { recursive: true });
writeFileSync(join(root, 'Textures', 'Krajina', 'Trava.png'), textures.grass);
writeFileSync(join(root, 'Textures', 'Krajina', 'Voda.png'), textures.water);
writeFileSync(join(root, 'Textures', 'Krajina', 'Para.png'), steamTexture());

export const models = [
  pylon400(),
  tensionPylon400(),
  pylon110(),
  pole22(),
  nuclearPlant(),
  coalPlant(),
  hydroPlant(),
  pumpedStorage(),
  windTurbine(),
  solarField(),
  substation(),
  distributionTransformer(),
  house({ name: 'Dum 1', width: 10, depth: 8, height: 5.5, roofHeight: 4, wallColor: '#e8dcc0', roofColor: '#a2452f' }),
  house({ name: 'Dum 2', width: 12, depth: 9, height: 6, roofHeight: 4.5, wallColor: '#f0efe8', roofColor: '#5d5f63' }),
  house({ name: 'Dum 3', width: 8, depth: 7, height: 5, roofHeight: 3.5, wallColor: '#e6c98f', roofColor: '#8e3a26' }),
  tree({ name: 'Strom listnaty', conifer: false }),
  tree({ name: 'Strom jehlicnaty', conifer: true }),
  terrain(textures),
  steamTurbine(),
  windTurbineTask(),
  containment(),
  solarPanelMast(),
  pump(),
  puzzleSteamTurbine(),
  puzzleTransformer(),
];

for (const model of models) {
  const triangles = await writeModel(model, join(root, 'Models', `${model.name}.glb`));
  console.log(`${model.name}: ${triangles} triangles`);
}
