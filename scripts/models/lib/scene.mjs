// Pieces of the explorable scenes: the camera with its controls, camera setups with their
// marker objects, location points, and the label canvas.
const r2 = (v) => v.map((c) => Math.round(c * 100) / 100);
const sub = (a, b) => a.map((c, i) => c - b[i]);

// The position of a camera that looks at target from yaw and pitch degrees (pitch > 0 looks
// down) at distance.
export function viewFrom(target, yaw, pitch, distance) {
  const y = (yaw * Math.PI) / 180;
  const p = (pitch * Math.PI) / 180;
  const forward = [Math.sin(y) * Math.cos(p), -Math.sin(p), Math.cos(y) * Math.cos(p)];
  return target.map((c, i) => c - forward[i] * distance);
}

// A camera setup on an object at `at` (a location point when point is given, with its label's
// title, direction and layer), its target and camera markers below it. path is where the
// object lies in the scene ("Body/<name>").
export function setupObject(path, at, setup, point) {
  const { target, camera, ...fields } = setup;
  const components = [{ type: 'CameraSetup', ...fields, cameraTarget: `${path}/Cil`, cameraPosition: `${path}/Kamera` }];
  if (point) components.push({ type: 'LocationPoint', cameraSetup: path, ...point });
  return {
    name: path.split('/').pop(),
    transform: { position: r2(at) },
    components,
    children: [
      { name: 'Cil', transform: { position: r2(sub(target, at)) } },
      { name: 'Kamera', transform: { position: r2(sub(camera, at)) } },
    ],
  };
}

// The group "Body" of a scene: the main setup "Prehled" and one object per location point.
// points: [{name, at, setup: {...CameraSetup fields, target, camera}, point: {...LocationPoint fields}}]
export function pointsGroup(main, points) {
  return {
    name: 'Body',
    children: [
      setupObject('Body/Prehled', main.target, main),
      ...points.map((p) => setupObject(`Body/${p.name}`, p.at, p.setup, { title: p.title, ...p.point })),
    ],
  };
}

// The scene camera: framed for the screen's shape (the views place the main view's marker),
// orbiting under the scene camera control.
export function sceneCamera(views, fieldOfView = 40) {
  return {
    name: 'Main Camera',
    tag: 'MainCamera',
    transform: { position: views[views.length - 1].position, rotation: views[views.length - 1].rotation },
    components: [
      { type: 'Camera', fieldOfView, nearClipPlane: 1, farClipPlane: 4000, clearFlags: 'Skybox' },
      { type: 'CameraFraming', target: 'Body/Prehled/Kamera', views },
      { type: 'RotationalCameraControl' },
      { type: 'SceneCameraControl', mainCameraSetup: 'Body/Prehled' },
    ],
  };
}

export const labels = { name: 'Popisky', template: 'Templates/Scene/LocationPoints' };
