// Where the landscape's facilities stand, shared by the landscape and the detail scenes, and the
// pumped-storage plant composed from models: the upper reservoir on the hill, its penstock down
// to the power station, and the lower reservoir beside the station (the hydro plant's lake).
import { heightAt } from './models/terrain.mjs';

export const plantAt = [-300, 0, 950];
export const substationAt = [40, 0, 240];
export const reservoirAt = [-20, 0, 1350];
export const stationAt = [-20, 0, 1045];

const r2 = (v) => v.map((c) => Math.round(c * 100) / 100);
const ground = (x, z) => Math.max(heightAt(x, z), -0.5);

// The pumped-storage plant's objects (scene objects copying models).
export function pumpedStorage() {
  return [
    {
      name: 'Horni nadrz', template: 'Models/Horni nadrz',
      transform: { position: r2([reservoirAt[0], ground(reservoirAt[0], reservoirAt[2]), reservoirAt[2]]) },
    },
    {
      // the hydro plant's station alone, at the foot of the penstock
      name: 'Precerpavaci elektrarna', template: 'Models/Vodni elektrarna',
      transform: { position: r2([stationAt[0], ground(stationAt[0], stationAt[2]), stationAt[2] + 22]), rotation: [0, 0, 0] },
      parts: [{ path: 'Hraz', active: false }, { path: 'Nadrz', active: false }],
    },
    {
      // the hydro plant's lake alone, its surface just above the ground: the lower reservoir
      name: 'Dolni nadrz', template: 'Models/Vodni elektrarna',
      transform: { position: r2([stationAt[0] + 20, -36.6, stationAt[2] - 20]), rotation: [0, 180, 0] },
      parts: [{ path: 'Hraz', active: false }, { path: 'Strojovna', active: false }, { path: 'Collider', active: false }],
    },
  ];
}
