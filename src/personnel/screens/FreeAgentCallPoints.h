#pragma once
// Work of a subsystem still to come that the free-agent pool calls: the
// import of one player from the historical database. It answers false while
// that subsystem is missing; the screen then tells the user so.

// Asks for a player of the historical database and adds him to the league
// as a free agent.
bool ImportPlayerFromDatabase();
