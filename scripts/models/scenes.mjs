// Writes the detail scenes content/scenes/{JadernaElektrarna,Rozvodna,PrecerpavaciElektrarna}.json:
// the landscape of Krajina.json (so the visitor arrives where the overview's camera flew to)
// seen closer, with location points on the parts of each facility.
// Run after krajina.mjs: node scenes.mjs
import { readFileSync, writeFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { dirname, join } from 'node:path';
import { labels, pointsGroup, sceneCamera, viewFrom } from './lib/scene.mjs';
import { plantAt, reservoirAt, stationAt, substationAt } from './sites.mjs';

const scenes = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'content', 'scenes');
const landscape = JSON.parse(readFileSync(join(scenes, 'Krajina.json'), 'utf8')).objects.filter((o) =>
  ['Slunce', 'Teren', 'Stavby', 'Vedeni', 'Efekty', 'Podzemni vedeni'].includes(o.name));
const settings = JSON.parse(readFileSync(join(scenes, 'Krajina.json'), 'utf8')).objects[0];

const at = (site, [x, y, z]) => [site[0] + x, site[1] + y, site[2] + z];
// A point seen from yaw/pitch/distance (the target is the point unless given).
const point = (name, title, where, { yaw = 0, pitch = 20, distance = 80, target, ...fields }, extra = {}) => {
  const t = target ?? where;
  return { name, title, at: where, setup: { target: t, camera: viewFrom(t, yaw, pitch, distance), ...fields }, point: extra };
};
const only = (description) => ({ description, showDescriptionOnly: true });

function writeScene(name, main, points) {
  const { yaw, pitch, distance, target, ...fields } = main;
  const view = (aspect, factor, fieldOfView) => ({
    aspect, position: viewFrom(target, yaw, pitch, distance * factor).map((c) => Math.round(c * 10) / 10),
    rotation: [pitch, yaw, 0], fieldOfView,
  });
  const scene = {
    objects: [
      { ...settings, name },
      sceneCamera([view(0.5625, 1.9, 60), view(1.3333, 1.15, 44), view(1.7778, 1, 38)]),
      ...landscape,
      pointsGroup({ target, camera: viewFrom(target, yaw, pitch, distance), ...fields }, points),
      labels,
    ],
  };
  writeFileSync(join(scenes, `${name}.json`), JSON.stringify(scene, null, 1) + '\n');
  console.log(`${name}: ${points.length} points`);
}

const plantCollider = ['Stavby/Jaderna elektrarna/Collider'];
writeScene('JadernaElektrarna', {
  title: 'Jaderná elektrárna', contentId: 'JadernaElektrarna',
  description: 'Teplo ze štěpení uranu mění vodu v páru. Pára roztáčí turbínu a ta generátor.',
  target: at(plantAt, [0, 25, 20]), yaw: 25, pitch: 18, distance: 430, zoomIn: 250, zoomOut: 200,
}, [
  point('Reaktor', 'Reaktorový blok', at(plantAt, [-45, 58, 30]), {
    title: 'Reaktorový blok', contentId: 'Reaktor', yaw: 30, pitch: 15, distance: 170,
    description: 'V reaktoru se štěpí uran a uvolňuje teplo. Silná betonová obálka, kontejnment, chrání okolí.',
  }, { excludeColliders: plantCollider }),
  point('Kontejnment', 'Pokus: Kontejnment', at(plantAt, [45, 58, 30]), {
    title: 'Pokus: Kontejnment', gameName: 'GameKontejnment', yaw: -20, pitch: 15, distance: 170,
  }, { excludeColliders: plantCollider }),
  point('Chladici veze', 'Chladicí věže', at(plantAt, [70, 112, 120]), {
    title: 'Chladicí věže', ...only('Chladicí věž ochlazuje vodu z kondenzátoru. Nahoře stoupá jen vodní pára, žádný kouř.'),
  }, { excludeColliders: plantCollider, length: 30 }),
  point('Strojovna', 'Strojovna', at(plantAt, [-40, 34, -20]), {
    title: 'Strojovna', contentId: 'Strojovna', yaw: 10, pitch: 15, distance: 220,
    description: 'Pára roztáčí turbínu na 3 000 otáček za minutu. Turbína točí generátorem.',
  }, { excludeColliders: plantCollider, length: 40 }),
  point('Turbina', 'Pokus: Parní turbína', at(plantAt, [-70, 20, -37]), {
    title: 'Pokus: Parní turbína', gameName: 'GameTurbina', yaw: 0, pitch: 12, distance: 140,
  }, { excludeColliders: plantCollider, direction: 1, length: 40 }),
  point('Skladacka turbina', 'Skládačka: Parní turbína', at(plantAt, [40, 34, -20]), {
    title: 'Skládačka: Parní turbína', gameName: 'PuzzleGame:Parni turbina', yaw: 0, pitch: 12, distance: 140,
  }, { excludeColliders: plantCollider, length: 40 }),
  point('Generator', 'Pokus: Generátor', at(plantAt, [70, 20, -37]), {
    title: 'Pokus: Generátor', gameName: 'GameGenerator', yaw: 0, pitch: 12, distance: 140,
  }, { excludeColliders: plantCollider, direction: 1, length: 40 }),
  point('Blokovy transformator', 'Blokový transformátor', at(plantAt, [20, 12, -58]), {
    title: 'Blokový transformátor', contentId: 'BlokovyTransformator', yaw: -25, pitch: 20, distance: 70,
    description: 'Transformátor zvýší napětí z generátoru, asi 24 kV, na 400 kV pro přenos do dálky.',
  }, { excludeColliders: plantCollider, direction: 1, length: 80 }),
]);

const substationCollider = ['Stavby/Rozvodna/Collider'];
writeScene('Rozvodna', {
  title: 'Rozvodna 400/110 kV', contentId: 'Rozvodna',
  description: 'Tady se vedení spojují a transformátory snižují napětí ze 400 kV na 110 kV.',
  target: at(substationAt, [5, 4, 0]), yaw: 35, pitch: 30, distance: 150, zoomIn: 90, zoomOut: 150,
}, [
  point('Transformatory', 'Transformátory', at(substationAt, [12, 10, -22]), {
    title: 'Transformátory', contentId: 'Transformatory', yaw: 20, pitch: 20, distance: 40, zoomIn: 20, zoomOut: 30,
    description: 'Transformátor mění napětí. Tady ho snižuje ze 400 kV na 110 kV.',
  }, { excludeColliders: substationCollider }),
  point('Skladacka transformator', 'Skládačka: Transformátor', at(substationAt, [-12, 9, -22]), {
    title: 'Skládačka: Transformátor', gameName: 'PuzzleGame:Transformator', yaw: 20, pitch: 20, distance: 40,
  }, { excludeColliders: substationCollider, direction: 1, length: 30 }),
  point('Pripojnice', 'Přípojnice', at(substationAt, [-6, 9, 8]), {
    title: 'Přípojnice', ...only('Přípojnice jsou kovové tyče na izolátorech. Spojují vedení a transformátory.'),
  }, { excludeColliders: substationCollider }),
  point('Portal 400 kV', 'Portál 400 kV', at(substationAt, [0, 19, 30]), {
    title: 'Portál 400 kV', ...only('Na portál přichází vedení 400 kV z elektrárny.'),
  }, { excludeColliders: substationCollider, length: 40 }),
  point('Portal 110 kV', 'Portál 110 kV', at(substationAt, [40, 15, 10]), {
    title: 'Portál 110 kV', ...only('Z portálu odchází vedení 110 kV k rozvodnám u měst.'),
  }, { excludeColliders: substationCollider }),
  point('Velin', 'Velín', at(substationAt, [-28, 9, -26]), {
    title: 'Velín', ...only('Z velínu se rozvodna hlídá a ovládá, často i na dálku.'),
  }, { excludeColliders: substationCollider, length: 70 }),
]);

writeScene('PrecerpavaciElektrarna', {
  title: 'Přečerpávací elektrárna', contentId: 'PrecerpavaciElektrarna',
  description: 'Když je elektřiny nadbytek, čerpá vodu nahoru. Ve špičce voda teče dolů a vyrábí elektřinu.',
  target: at(stationAt, [0, 20, 60]), yaw: -75, pitch: 16, distance: 430, zoomIn: 250, zoomOut: 300,
}, [
  point('Horni nadrz', 'Horní nádrž', at(reservoirAt, [0, 72, 0]), {
    title: 'Horní nádrž', ...only('Nádrž na kopci je zásobárna energie. Plná vydrží vyrábět několik hodin.'),
  }, { excludeColliders: ['Stavby/Horni nadrz/Collider'] }),
  point('Privadec', 'Přivaděč', at(stationAt, [0, 35, 160]), {
    title: 'Přivaděč', ...only('Potrubím voda padá z horní nádrže až k turbíně dole.'),
  }),
  point('Elektrarna', 'Elektrárna', at(stationAt, [0, 18, 0]), {
    title: 'Elektrárna', contentId: 'VodniElektrarna', yaw: -120, pitch: 15, distance: 90,
    description: 'Turbína tu umí pracovat i jako čerpadlo a generátor jako motor.',
  }, { excludeColliders: ['Stavby/Precerpavaci elektrarna/Collider'] }),
  point('Cerpadlo', 'Pokus: Čerpadlo', at(stationAt, [12, 8, -8]), {
    title: 'Pokus: Čerpadlo', gameName: 'GameCerpadlo', yaw: -120, pitch: 15, distance: 60,
  }, { excludeColliders: ['Stavby/Precerpavaci elektrarna/Collider'], direction: 1 }),
  point('Dolni nadrz', 'Dolní nádrž', at(stationAt, [20, 4, -70]), {
    title: 'Dolní nádrž', ...only('Sem voda odteče. V noci ji čerpadla vrátí nahoru.'),
  }, { direction: 1 }),
]);
