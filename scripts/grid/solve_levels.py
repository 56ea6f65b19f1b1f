#!/usr/bin/env python3
"""Searches each grid-game level of content/scenes/GameZivur.json for a cheap buildable network.

Candidates: the authored nodes plus a square grid of joint and transformer positions. The
search tries every pair (110/22 kV transformer position, 22/0,4 kV transformer position per
group of 0,4 kV consumers) on the grid; 110 kV and 22 kV parts are trees through the
transformers and the source (consumers take one line), each connection the cheapest
obstacle-free path through grid joints; 0,4 kV consumers hang straight on their transformer
within the 1 km limit. A consumer that requires an independent branch gets two routes from the
source that share no joint (the second through at least one). Prints each level's best price and writes the networks found to
tests/games/grid/GridLevelSolutions.json (the test builds them on the real boards).

  python3 scripts/grid/solve_levels.py [grid step, default 20]
"""
import heapq
import itertools
import json
import math
import pathlib
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCENE = ROOT / "content/scenes/GameZivur.json"
OUT = ROOT / "tests/games/grid/GridLevelSolutions.json"
TIME_LIMIT = 60.0  # seconds per level

LINE = {0: (100, 1.0), 1: (250, 15.0), 2: (800, 60.0)}  # price per km, max km
JOINT = {0: 20, 1: 50, 2: 150}
TRANSFORMER = {4: 2000, 3: 400}
NODE_HALF = 8.0
MARGIN = 2.0  # line half width
SPACING = 2 * NODE_HALF + 4  # least distance between the centres of two nodes


def segment_hits_box(a, b, box):
    (cx, cy), (hx, hy) = box
    hx += MARGIN
    hy += MARGIN
    t0, t1 = 0.0, 1.0
    d = (b[0] - a[0], b[1] - a[1])
    for axis in range(2):
        lo, hi = (cx - hx, cx + hx) if axis == 0 else (cy - hy, cy + hy)
        if abs(d[axis]) < 1e-9:
            if not lo <= a[axis] <= hi:
                return False
            continue
        u0, u1 = (lo - a[axis]) / d[axis], (hi - a[axis]) / d[axis]
        if u0 > u1:
            u0, u1 = u1, u0
        t0, t1 = max(t0, u0), min(t1, u1)
        if t0 > t1:
            return False
    return True


class Level:
    def __init__(self, board, step):
        plan = next(c for c in board["components"] if c["type"] == "GamePlan")
        box = next(c for c in board["components"] if c["type"] == "BoxCollider")
        self.id = plan["gamePlanId"]
        self.km = plan["unitToKm"]
        self.half = (box["size"][0] / 2, box["size"][1] / 2)
        self.nodes, self.obstacles = [], []
        for child in board["children"]:
            at = tuple(child["transform"]["position"][:2])
            node = next((c for c in child["components"] if c["type"] == "Node"), None)
            if child.get("tag") == "LineObstacle":
                size = next(c for c in child["components"] if c["type"] == "BoxCollider")["size"]
                self.obstacles.append((at, (size[0] / 2, size[1] / 2)))
            elif node:
                self.nodes.append({"name": child["name"], "at": at, "voltage": node["Voltage"],
                                   "source": node["PowerSource"], "consumer": node["AccessPoint"],
                                   "redundant": node["RequiresIndependentBranch"]})
        self.grid = [(x, y) for x in frange(-self.half[0] + step, self.half[0], step)
                     for y in frange(-self.half[1] + step, self.half[1], step) if self.free((x, y))]
        # Detours run through a coarser grid of joints.
        self.joints = [(x, y) for x in frange(-self.half[0] + 2 * step, self.half[0], 2 * step)
                       for y in frange(-self.half[1] + 2 * step, self.half[1], 2 * step) if self.free((x, y))]
        self.paths = {}

    def free(self, p):
        """Room for a new node: off the obstacles and not on top of an authored node."""
        return all(not (abs(p[0] - c[0]) < h[0] + NODE_HALF and abs(p[1] - c[1]) < h[1] + NODE_HALF)
                   for c, h in self.obstacles) and all(math.dist(p, n["at"]) >= SPACING for n in self.nodes)

    def clear(self, a, b):
        return all(not segment_hits_box(a, b, o) for o in self.obstacles)

    def line_cost(self, a, b, level):
        return LINE[level][0] * math.dist(a, b) * self.km

    def path(self, a, b, level):
        """The cheapest obstacle-free way from a to b at a level: straight, or through grid joints."""
        key = (a, b, level)
        if key not in self.paths:
            self.paths[key] = self.find_path(a, b, level)
        return self.paths[key]

    def find_path(self, a, b, level, avoid=None):
        """With `avoid` (joints another route uses): a detour through at least one other joint."""
        limit = LINE[level][1] / self.km
        if avoid is None and self.clear(a, b) and math.dist(a, b) < limit:
            return self.line_cost(a, b, level), [a, b]
        best = {a: 0.0}
        back = {}
        queue = [(0.0, a)]
        while queue:
            cost, p = heapq.heappop(queue)
            if p == b:
                route = [b]
                while route[-1] != a:
                    route.append(back[route[-1]])
                return cost, route[::-1]
            if cost > best.get(p, math.inf):
                continue
            for q in self.joints + [b]:
                if q == p or math.dist(p, q) >= limit or not self.clear(p, q):
                    continue
                if avoid is not None and (q in avoid or (p == a and q == b)):
                    continue
                c = cost + self.line_cost(p, q, level) + (JOINT[level] if q != b else 0)
                if c < best.get(q, math.inf):
                    best[q] = c
                    back[q] = p
                    heapq.heappush(queue, (c, q))
        return math.inf, None


def frange(a, b, step):
    x = a
    while x < b:
        yield x
        x += step


def tree(level, hubs, leaves, voltage):
    """Prim's tree over the hubs, then every leaf on its cheapest hub."""
    total, lines = 0.0, []
    if hubs:
        inside = [hubs[0]]
        rest = hubs[1:]
        while rest:
            cost, route, target = min((level.path(i, r, voltage) + (r,) for i in inside for r in rest),
                                      key=lambda t: t[0])
            if route is None:
                return math.inf, None
            total += cost
            lines.append((voltage, route))
            inside.append(target)
            rest.remove(target)
    for leaf in leaves:
        cost, route = min((level.path(h, leaf, voltage) for h in hubs), key=lambda t: t[0])
        if route is None:
            return math.inf, None
        total += cost
        lines.append((voltage, route))
    return total, lines


def solve(level):
    source = next(n["at"] for n in level.nodes if n["source"])
    by = lambda v: [n["at"] for n in level.nodes if n["consumer"] and n["voltage"] == v]
    c110, c22, c04 = by(2), by(1), by(0)
    redundant = [n["at"] for n in level.nodes if n["consumer"] and n["redundant"]]
    c110 = [c for c in c110 if c not in redundant]
    cost_r, lines_r = 0.0, []
    for c in redundant:
        first_cost, first = level.path(source, c, 2)
        second_cost, second = level.find_path(source, c, 2, avoid=set(first[1:-1]) if first else set())
        if first is None or second is None:
            return math.inf, None
        cost_r += first_cost + second_cost
        lines_r += [(2, first), (2, second)]
    # 0,4 kV consumers in groups that one transformer can reach (within 50 units of a point).
    reach = LINE[0][1] / level.km
    groups = []
    for c in c04:
        for g in groups:
            if all(math.dist(c, o) < 2 * (reach - 1) - 2 * SPACING for o in g):
                g.append(c)
                break
        else:
            groups.append([c])
    t2_options = [[p for p in level.grid if all(SPACING < math.dist(p, c) < reach - 1 for c in g)
                   and all(level.clear(p, c) for c in g)] for g in groups]
    best = (math.inf, None)
    deadline = time.time() + TIME_LIMIT
    # Cheap first: transformer spots near the source or near the middle of what they feed.
    t1_options = sorted(level.grid, key=lambda p: math.dist(p, source))[:30]
    t2_options = [sorted(opts, key=lambda p: sum(math.dist(p, c) for c in g))[:4] for opts, g in zip(t2_options, groups)]
    for t1 in t1_options:
        if time.time() > deadline:
            break
        cost110, lines110 = tree(level, [source, t1], c110, 2)
        if lines110 is None:
            continue
        for t2s in itertools.product(*t2_options):
            cost22, lines22 = tree(level, [t1] + list(t2s), c22, 1)
            if lines22 is None:
                continue
            cost04 = sum(level.line_cost(t2, c, 0) for t2, g in zip(t2s, groups) for c in g)
            total = cost_r + cost110 + cost22 + cost04 + TRANSFORMER[4] + TRANSFORMER[3] * len(t2s)  # paths include their joints
            if total < best[0]:
                lines04 = [(0, [t2, c]) for t2, g in zip(t2s, groups) for c in g]
                best = (total, {"t110": [t1], "t22": list(t2s), "lines": [
                    {"voltage": v, "route": [list(p) for p in route]}
                    for v, route in lines_r + lines110 + lines22 + lines04]})
    return best


def main():
    step = float(sys.argv[1]) if len(sys.argv) > 1 else 20.0
    boards = [o for o in json.loads(SCENE.read_text(encoding="utf-8"))["objects"] if o["name"].startswith("Board_")]
    results = {}
    for board in boards:
        level = Level(board, step)
        started = time.time()
        price, network = solve(level)
        print("%s: best price %.0f (%.1f s, %d grid points)" % (level.id, price, time.time() - started, len(level.grid)))
        if network:
            results[level.id] = dict(network, price=round(price, 1))
    OUT.write_text(json.dumps(results, indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
