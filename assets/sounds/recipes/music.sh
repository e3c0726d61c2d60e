# The two loops. `loop` is the exact length of the score.

HomepageMusic() { channels=2 loop=60000; score; }
GameplayMusic() { channels=2 loop=60000; score; }
